#pragma once

#include <array>
#include <functional>

#include "framework/Prelude.h"
#include "net/protocol/PlayerRecords.h"
#include "ui/KitFwd.h"

/// The top of the formation screen: the four fighters' icons, and the button that switches to the fetters.
class FormationIconBar : public Creatable<FormationIconBar, Node> {
public:
    bool init(const std::function<void(int slot)>& onIcon, std::function<void()> onFetters);

    /// A base id of 0 shows the slot as empty.
    void showHero(int slot, uint16_t baseId);
    void markSlot(int slot, uint8_t quality);
    void setFetterViewOpen(bool open);

private:
    std::array<Sprite*, kFormationSlots> m_frames{};
    std::array<CJXButton*, kFormationSlots> m_icons{};
    Sprite* m_marker = nullptr;
    CJXButton* m_fetterButton = nullptr;
};
