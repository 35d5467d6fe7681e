#pragma once

#include <cstdint>

#include "home/MenuScreen.h"

/// Holds the stage and aid hero of the next battle, and enters it.
class CReadyInfo : public Creatable<CReadyInfo, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::BattleReady;

    bool init() override;

    void setRealSelId(uint16_t dungeonId);
};
