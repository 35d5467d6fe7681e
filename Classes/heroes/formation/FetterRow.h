#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "heroes/formation/Fetters.h"
#include "ui/KitFwd.h"

/// One fetter in the fetter view: its owner, name and bonus, and its first four partners.
class FetterRow : public Creatable<FetterRow, Node> {
public:
    using PartnerHandler = std::function<void(uint16_t series)>;

    bool init(const TeamFetter& fetter, const PartnerHandler& onPartner);

    /// Colours the partners that are present, and points out the missing ones that the player owns.
    void showActivation();

private:
    struct Partner {
        uint16_t series;
        HeroIconBaseFrame* icon;
        Sprite* marker;
    };

    void addPartner(uint16_t series, const PartnerHandler& onPartner);

    TeamFetter m_fetter;
    CJXLabelFont* m_name = nullptr;
    CJXLabelFont* m_bonus = nullptr;
    std::vector<Partner> m_partners;
};
