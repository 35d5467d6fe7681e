#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

struct MSG_AID_DB;

/// The chosen aid hero in the battle-entry view, placed by its centre.
class AidPanel : public Creatable<AidPanel, Node> {
public:
    bool init(std::function<void()> onHeroClick);

    void show(const MSG_AID_DB& aid);

private:
    CJXButton* m_frame = nullptr;
    Sprite* m_icon = nullptr;
    Sprite* m_attribute = nullptr;
    Sprite* m_friendSkill = nullptr;
    Sprite* m_attackType = nullptr;
    CJXLabelFont* m_level = nullptr;
    CJXLabelFont* m_name = nullptr;
    CJXLabelFont* m_cost = nullptr;
};
