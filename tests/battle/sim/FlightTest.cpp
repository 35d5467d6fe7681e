// Paths, hits and props.
#include <gmock/gmock.h>

#include "tests/battle/sim/Arena.h"

namespace {

constexpr T_Point kAboveFirstHero{116, 600};
constexpr int32_t kSturdy = 100000;

// Each test has its own Arena as a base, so its changes to heroes, skills and props end with it.
class FlightTest : public testing::Test, protected Arena {
protected:
    // One update of exactly `ms` leaves the hero in mid-flight to be looked at, whereas launch()
    // runs on to the next move.
    void flyFor(int16_t angle, int32_t ms) {
        battle.UINoticeHeroAttack(angle, false);
        battle.Update(ms);
    }

    // Out of every test's way, so that the wave goes on.
    T_MonsterInfo& addBystander() { return addMonster(0, {450, 850}, kSturdy); }

    // The hero only bounces along its row's far end, touching nothing.
    void passTurn() {
        // This is set anew on each turn because the attacker changes. A failed ASSERT leaves only
        // this helper, so the calling test goes on.
        hero(battle.GetAttackerIdx()).SetStandSpeed(0);
        ASSERT_TRUE(launch(0));
    }
};

TEST_F(FlightTest, ReboundingHeroesTurnAtAMonsterAndPiercingOnesPassThrough) {
    addMonster(0, kAboveFirstHero, kSturdy);
    start();
    flyFor(90, 150);
    EXPECT_LT(hero(0).GetDirection().y, 0);
    EXPECT_LT(hero(0).GetPosition().y, 560);
    EXPECT_EQ(monster(0).GetHp(), kSturdy - kHeroAttack);

    // Hero 1 stands in slot 0. The new type takes effect with the next start(), which also
    // restores the monster's HP, so the damage of a single hit is expected again.
    heroes[1].AtkType = AttackType::Pierce;
    start();
    flyFor(90, 175);
    EXPECT_GT(hero(0).GetPosition().y, 640);
    EXPECT_EQ(monster(0).GetHp(), kSturdy - kHeroAttack);
}

TEST_F(FlightTest, WallCrossingHeroesComeBackThroughTheOppositeWall) {
    addBystander();
    start();
    flyFor(180, 50);
    EXPECT_GT(hero(0).GetDirection().x, 0);
    EXPECT_LT(hero(0).GetPosition().x, 116);

    heroes[1].AtkType = AttackType::MagicRebound;
    start();
    flyFor(180, 50);
    EXPECT_LT(hero(0).GetDirection().x, 0);
    const T_Point afterCrossing = hero(0).GetPosition();
    EXPECT_GT(afterCrossing.x, 540);

    for (int frame = 0; frame < 4; ++frame) battle.Update(1000);  // the hit pause counts frames
    EXPECT_EQ(hero(0).GetPosition(), afterCrossing);
    battle.Update(25);
    EXPECT_NE(hero(0).GetPosition(), afterCrossing);
}

TEST_F(FlightTest, ANearlyLevelPathEntersABoxByItsTopWhereTheHeroIs) {
    addMonster(0, {300, 600}, kSturdy);
    start();
    hero(0).SetPosition({265, 641});
    // Speed 1200 covers 30 units in 25 ms, from x 265 to 295. At this slope the path itself would
    // come down to the box's top, y 640, only at x 365, so the expected point keeps the x reached
    // and takes the y of the top.
    hero(0).SetDirection({1, -0.01f});
    hero(0).SetSpeed(1200);
    hero(0).SetMoveParam(1000, SpeedProfile::Steady, true);
    battle.Update(25);
    EXPECT_EQ(hero(0).GetPosition(), (T_Point{295, 640}));
}

TEST_F(FlightTest, DamageFollowsElementWeakPointAndResistance) {
    heroes[1].Attribute = Element::Fire;
    weakPlans[0].positions[0] = {.side = 2, .place = 10};  // the middle of the bottom
    talents[1] = {.trigger = TalentTrigger::Passive, .effect = TalentEffect::ResistRebounding, .value = 50};
    T_MonsterInfo& boss = addMonster(0, kAboveFirstHero, kSturdy);
    boss.quality = MonsterQuality::Boss;
    boss.element = Element::Wood;
    boss.talentIds = {1};
    start();
    hero(0).InsertBuffEffect(BuffType::AttackUp, 50, 0, 1, false);
    flyFor(90, 150);
    // After the attack of 100 the factors are the 50 percent buff, fire against wood, the weak
    // point on the side the hero comes from, and the boss's 50 percent resistance.
    EXPECT_EQ(kSturdy - monster(0).GetHp(), 180);  // 100 x 1.5 x 1.2 x 2 x 0.5
    EXPECT_EQ(battle.GetCombo(), 2);
    EXPECT_TRUE(hero(0).GetRoundBuffs().empty());
}

TEST_F(FlightTest, ADefenceBuffTakesHoldWhenTheHeroesTurnIsOver) {
    addBystander().skills = {{addSkill(SkillKind::WholeField).id, 100}};
    start();
    hero(1).InsertBuffEffect(BuffType::Guard, 50, 0, 1, true);
    // The guard does not work yet, so the factor is 1. In the monster's turn it halves the 100
    // damage to 50. It lasts one round, so the next turn costs the full 100, which makes 150.
    EXPECT_EQ(hero(1).GetByHitParam(HitKind::Skill, SkillKind::None, Element::None, 0), 1);
    passTurn();
    EXPECT_EQ(hero(1).GetHp(), kHeroHp - 50);
    passTurn();
    EXPECT_EQ(hero(1).GetHp(), kHeroHp - 150);
}

TEST_F(FlightTest, PairedTeleportersDoNotSendTheHeroStraightBack) {
    addBystander();
    T_PropInfo& in = addProp(0, PropKind::Teleporter, {116, 400});
    T_PropInfo& out = addProp(0, PropKind::Teleporter, {250, 700});
    std::tie(in.value1, in.value2, out.value1, out.value2) = std::tuple(250, 700, 116, 400);
    start();
    flyFor(90, 25);
    EXPECT_EQ(hero(0).GetPosition(), (T_Point{250, 700}));
    battle.endHitPause();
    battle.Update(25);
    // A hero sent back would be near y 400 again; beyond 740 it has left the exit upwards.
    EXPECT_GT(hero(0).GetPosition().y, 740);
}

TEST_F(FlightTest, PropsAppearAndExpireOnSchedule) {
    addBystander();
    T_PropInfo& recurring = addProp(0, PropKind::Block, {320, 600});
    recurring.firstRound = 2;
    recurring.spawnValue = 3;
    recurring.existRounds = 2;
    start();

    std::string rounds;
    // Each round is marked before its passTurn(). The block comes in round 2, stays for 2 rounds
    // and returns every 3, so it stands in rounds 2, 3, 5 and 6.
    for (int round = 1; round <= 7; ++round, passTurn()) rounds += battle.GetProp(0)->IsAffect() ? '#' : '.';
    EXPECT_EQ(rounds, ".##.##.");
}

TEST_F(FlightTest, ACountdownBombHurtsOnlyTheHeroesNearIt) {
    addMonster(0, {116, 480}, kSturdy);
    T_PropInfo& bomb = addProp(0, PropKind::Bomb, {116, 420});
    bomb.paramA = 1;
    bomb.paramR = 80;
    bomb.hp = 3;
    bomb.value1 = 10;
    bomb.value2 = 7;
    start();
    passTurn();
    EXPECT_EQ(battle.GetHp(), 4 * kHeroHp);
    passTurn();
    EXPECT_FALSE(battle.GetProp(0)->IsAffect());
    // 10 percent of 1000 HP plus 7 makes 107. The team's total falls by the same amount, so no
    // other hero was hurt, and the monster 60 units from the bomb keeps its HP.
    EXPECT_EQ(hero(0).GetHp(), kHeroHp - 107);
    EXPECT_EQ(battle.GetHp(), 4 * kHeroHp - 107);
    EXPECT_EQ(monster(0).GetHp(), kSturdy);
}

TEST_F(FlightTest, AMonstersDeathRemovesItsPropsAndBringsInItsLoot) {
    const T_MonsterInfo& master = addMonster(0, kAboveFirstHero, 1);
    addBystander();
    addProp(0, PropKind::Block, {320, 600}, &master);
    addProp(0, PropKind::HealPad, {320, 700}, &master).spawnValue = T_PropInfo::kUnscheduled;
    start();
    EXPECT_TRUE(battle.GetProp(0)->IsAffect() && !battle.GetProp(1)->IsAffect());
    launch(90);
    EXPECT_TRUE(!battle.GetProp(0)->IsAffect() && battle.GetProp(1)->IsAffect());
}

TEST_F(FlightTest, AWallStripHurtsAlongItsLengthOnly) {
    addBystander();
    T_PropInfo& strip = addProp(0, PropKind::WallStrip, {3, 400});  // on the left, from y 400
    strip.radius = 50;
    strip.value2 = 10;
    // The strip is twice its radius long, from y 400 to 500 with that end included, so a hero at
    // 501 is missed. Each start() restores the HP for the next case.
    for (const auto& [y, hp] : {std::pair{400.0f, 990}, {500.0f, 990}, {501.0f, 1000}}) {
        start();
        hero(0).SetPosition({60, y});
        flyFor(180, 25);
        EXPECT_EQ(hero(0).GetHp(), hp) << "at y " << y;
    }
}

}  // namespace
