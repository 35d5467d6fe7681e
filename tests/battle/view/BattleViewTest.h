// The fixture for tests of the battle on screen.
#pragma once

#include "battle/sim/PveBattle.h"
#include "battle/view/CBattleUI.h"
#include "framework/CGameManager.h"
#include "tests/support/GameTest.h"

/// Whether the battle waits for the player's launch.
bool isAiming();
bool isOver();
/// Whether floor pictures cover the screen from bottom to top.
bool floorIsWhole();

// The offline battle waits for its first launch.
class BattleViewTest : public GameTest {
protected:
    void SetUp() override {
        desktop::Options options;
        options.battleTest = true;
        ASSERT_TRUE(launch(options));
        ASSERT_TRUE(waitForAiming());
    }

    bool waitForAiming() { return waitUntil(isAiming, "the player's turn"); }

    /// Pulls back from the middle of the arena and lets go.
    void launchToward(const T_Point& target) {
        constexpr Vec2 kGrip{320, 560};
        drag(kGrip, kGrip + toVec(attackingHero().GetPosition() - target).normalized() * 150);
    }
};

// The veteran stands on the home page, ready to enter a dungeon.
class ServerBattleTest : public HomeTest {
protected:
    /// Waits for the first launch. `aidOwner` is the player who lends a hero, if any.
    bool enter(uint16_t dungeonId, int64_t aidOwner = 0);
};
