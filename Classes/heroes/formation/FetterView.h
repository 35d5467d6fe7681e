#pragma once

#include <array>

#include "heroes/formation/FetterAnnouncer.h"
#include "heroes/formation/FetterRow.h"
#include "net/protocol/PlayerRecords.h"

/// The second face of the formation screen: the team's fetters in a list, between the ten junior slots.
class FetterView : public Creatable<FetterView, Node> {
public:
    using SlotHandler = std::function<void(std::size_t juniorSlot)>;

    bool init(const SlotHandler& onJuniorSlot, FetterRow::PartnerHandler onPartner);

    /// Lists the fetters anew, after the fighters have changed.
    void _refreshFetterView();
    /// Shows which fetters hold, and announces those that have changed.
    void _refreshFetterActivation(bool silent);
    /// Scrolls to the fetters of the fighter in a slot.
    void _refreshViewPer(int slot);
    void _refreshAddFetterHeroBtn();

private:
    struct JuniorSlot {
        Sprite* frame = nullptr;
        CJXButton* button = nullptr;
        CJXLabelFont* name = nullptr;
    };

    void addJuniorSlot(Node* layer, std::size_t slot, const SlotHandler& onTap);

    FetterRow::PartnerHandler m_onPartner;
    FetterAnnouncer m_announcer;
    CJXTableView* m_list = nullptr;
    std::vector<FetterRow*> m_rows;
    std::array<JuniorSlot, kJuniorSlots> m_juniors{};
};
