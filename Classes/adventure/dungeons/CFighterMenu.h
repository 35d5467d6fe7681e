#pragma once

#include "home/MenuScreen.h"

/// A menu of the battle modes.
class CFighterMenu : public Creatable<CFighterMenu, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::BattleModes;

    bool init() override;
};
