/*
 * Simulated touches drive the battle view, and the tests read the outcome from the aim arrow, the
 * hero's view state and the battle's attack direction. A launch needs the battle to be waiting for
 * an aim, so a second shot comes only after waitForAiming(). The finger is pulled away from the
 * target, and the hero flies the opposite way.
 */
#include "battle/view/actors/BTHeroUI.h"
#include "battle/view/input/AutoBattle.h"
#include "engine/input/Input.h"
#include "tests/battle/view/BattleViewTest.h"

namespace {

using AimingTest = BattleViewTest;

constexpr Vec2 kGrip{320, 560};

void press(Vec2 place = kGrip) {
    Input::touch(TouchPhase::Began, place);
}

void pull(Vec2 offset) {
    Input::touch(TouchPhase::Moved, kGrip + offset);
}

void letGo() {
    Input::touch(TouchPhase::Ended, kGrip);
}

float launchAngle() {
    return angleOf(pveBattle().GetAttackDir());
}

TEST_F(AimingTest, TheArrowFollowsAPullAndAShortOneCancels) {
    const Sprite& arrow = *battleLayer().getAimArrow();
    press();
    pull({0, -58.9f});
    EXPECT_FALSE(arrow.isVisible());
    pull({0, -59});
    EXPECT_TRUE(arrow.isVisible());
    EXPECT_EQ(arrow.getPosition(), toVec(attackingHero().GetPosition()));

    // The pull is about 166.9 long, and 166.9 / 118 gives the expected scale of the square root of
    // 2.
    pull({-118, -118});
    EXPECT_NEAR(arrow.getRotation(), -45, 0.01);
    EXPECT_NEAR(arrow.getScaleX(), std::sqrt(2), 0.01);
    EXPECT_EQ(battleLayer().getAttackerUI()->getState(), HeroViewState::Aiming);
    EXPECT_TRUE(seesPicture("FriendSkillIcon_"));

    pull({-10, -10});
    letGo();
    EXPECT_FALSE(arrow.isVisible());
    EXPECT_FALSE(seesPicture("FriendSkillIcon_"));
    EXPECT_EQ(battleLayer().getAttackerUI()->getState(), HeroViewState::Ready);

    drag({320, 60}, {320, 600});  // from the menu bar
    EXPECT_TRUE(isAiming());
}

TEST_F(AimingTest, AFlickLaunchesAlongItsOwnDirectionCutTowardZero) {
    drag(kGrip, kGrip + Vec2{-0.3f, -200});
    EXPECT_FALSE(isAiming());
    EXPECT_NEAR(launchAngle(), 89, 0.01);

    drag(kGrip, kGrip + Vec2{200, 0});  // while it flies
    EXPECT_NEAR(launchAngle(), 89, 0.01);

    ASSERT_TRUE(waitForAiming());
    press();
    // The opposite of this pull, (100, -59), points to about -30.5 degrees; cutting toward zero
    // gives -30, where rounding down would give -31.
    pull({-100, 59});
    letGo();
    EXPECT_NEAR(launchAngle(), -30, 0.01);
}

TEST_F(AimingTest, AnAutomaticLaunchIgnoresFingersAndSurvivesALongFrame) {
    pveBattle().SetAutoBattle(true);
    drag(kGrip, kGrip + Vec2{0, -200});
    EXPECT_TRUE(isAiming());

    battleLayer().StartAutoBattle();
    battleLayer().update(1.5f);
    EXPECT_EQ(pveBattle().GetState(), kPveStateHeroAttack);
}

TEST(AutoBattleTest, PullsAwayFromTheTargetOrDownWhenStandingOnIt) {
    // The pull ends 200 units from the hero on the side away from the target, however near that
    // is: 300 - 200 = 100.
    EXPECT_EQ(AutoBattle::_getAutoDirEnd({300, 300}, {350, 300}), Vec2(100, 300));
    EXPECT_EQ(AutoBattle::_getAutoDirEnd({300, 300}, {300, 300}), Vec2(300, 100));
}

}  // namespace
