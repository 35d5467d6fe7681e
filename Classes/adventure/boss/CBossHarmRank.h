#pragma once

#include "home/MenuScreen.h"

/// The world-boss damage ranks as a full screen.
class CBossHarmRank : public Creatable<CBossHarmRank, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::BossDamageRanks;

    bool init() override;
};
