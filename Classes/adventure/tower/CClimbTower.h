#pragma once

#include <cstdint>

#include "home/MenuScreen.h"

/// The climbing tower: its floors, sweep and reset.
class CClimbTower : public Creatable<CClimbTower, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Tower;

    bool init() override;

    uint16_t getDungeonID() const;
    /// The floor that the running sweep has reached.
    int getSweepFloor() const;
    bool isSweeping() const;
    void setSweep(bool sweeping);
    void setFloorRewardPending(bool pending);
    void refreshPlayTime();
    void sendResetMsg();
    void sentDungeonMsg();
};
