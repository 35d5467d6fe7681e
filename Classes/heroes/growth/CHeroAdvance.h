#pragma once

#include "home/MenuScreen.h"

/// Advances a hero stage by stage.
class CHeroAdvance : public Creatable<CHeroAdvance, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Advance;

    bool init() override;

    void refreshDemandInfo(bool keepChoice);
    void respAdvanceInfo();
    void setTatgetID(uint32_t onlyId);
    uint32_t getTarget() const;
    /// The duplicate that the step consumes.
    void setOfferingsInfo(uint32_t onlyId);
    uint32_t getOffering() const;
    /// Where Back leads: the hero list, or for any other state the hero's detail.
    void setOpener(MenuState opener);
};
