#pragma once

#include "home/MenuScreen.h"

/// Advances a hero stage by stage.
class CHeroAdvance : public Creatable<CHeroAdvance, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Advance;

    bool init() override;

    void refreshDemandInfo(bool keepChoice);
    void respAdvanceInfo();
};
