#pragma once

#include "data/tables/rows/TextId.h"
#include "ui/popups/PopupKind.h"
#include "ui/widgets/CJXUpdateLayer.h"

class CJXLabelFont;
struct T_ItemInfo;

/// The bubble that describes an item or hero while the player holds a finger on its icon.
class ItemResume : public Creatable<ItemResume, CJXUpdateLayer> {
public:
    bool init() override;

    /// Fills the bubble and places it so that it opens from `position` towards the centre of the screen. An
    /// id that the tables lack leaves its content and place as they were.
    void setResumeFrame(SummaryKind kind, uint16_t id, Vec2 position);

private:
    void describe(const T_ItemInfo& item, TextId name, Vec2 position);

    Sprite* m_frame = nullptr;
    Sprite* m_icon = nullptr;
    Sprite* m_namePlate = nullptr;
    CJXLabelFont* m_name = nullptr;
    CJXLabelFont* m_description = nullptr;
};
