// The fixed factors of damage and speed, and how the two kinds of percent add up.
#include <gtest/gtest.h>

#include "battle/sim/Formulas.h"
#include "battle/sim/Percents.h"

namespace {

TEST(BattleFormulas, TheElementCircleAndThePairBeatEachOther) {
    struct Case {
        uint8_t attacker, defender;
        float bonus;
    };
    // 1 beats 3, 3 beats 2 and 2 beats 1 at 1.2, with 0.8 the other way round. 4 and 5 both gain
    // 1.3 against each other. The equal and unrelated pairs, and those with 0 or 6, stay at 1.
    constexpr Case kCases[]{
        {1, 3, 1.2f}, {3, 2, 1.2f}, {2, 1, 1.2f}, {3, 1, 0.8f}, {1, 2, 0.8f}, {2, 3, 0.8f},
        {4, 5, 1.3f}, {5, 4, 1.3f}, {4, 4, 1.0f}, {1, 4, 1.0f}, {0, 2, 1.0f}, {6, 1, 1.0f},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(GetAttackBonusByAttType(Element{c.attacker}, Element{c.defender}), c.bonus)
            << int{c.attacker} << " against " << int{c.defender};
    }
}

TEST(BattleFormulas, PassiveTypesSetTheSpeedThresholdAndWhatAHitLeaves) {
    EXPECT_EQ(GetHeroSpeedCritical(0), 12000);
    EXPECT_EQ(GetHeroSpeedCritical(1), 13000);
    EXPECT_EQ(GetHeroSpeedCritical(2), 14000);
    EXPECT_EQ(GetHeroSpeedCritical(3), 15000);
    // A passive type outside the known ones falls back to the threshold of type 0.
    EXPECT_EQ(GetHeroSpeedCritical(9), 12000);

    struct Case {
        AttackType attack;
        uint8_t passive;
        float monsterOrWall, prop;
    };
    // Only the Rebound rows lose speed on a prop, by the same factor as on a monster or wall; the
    // other attack types keep all of it there.
    constexpr Case kCases[]{
        {AttackType::Pierce, 1, 0.8f, 1.0f},       {AttackType::Pierce, 2, 0.8f, 1.0f},
        {AttackType::Pierce, 3, 0.85f, 1.0f},      {AttackType::Pierce, 0, 0.75f, 1.0f},
        {AttackType::Rebound, 1, 0.8f, 0.8f},      {AttackType::Rebound, 3, 0.9f, 0.9f},
        {AttackType::Rebound, 7, 0.8f, 0.8f},      {AttackType::MagicPierce, 3, 0.9f, 1.0f},
        {AttackType::MagicRebound, 0, 0.8f, 1.0f},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << "attack type " << int(c.attack) << ", passive " << int{c.passive});
        EXPECT_EQ(GetHitMonsterSlow(c.attack, c.passive), c.monsterOrWall);
        EXPECT_EQ(GetHitSpaceWallSlow(c.attack, c.passive), c.monsterOrWall);
        EXPECT_EQ(GetHitPropSlow(c.attack, c.passive), c.prop);
    }
}

TEST(BattleFormulas, AdditivePercentsAddAndMultipliersTakeTheirShareOfWhatIsLeft) {
    // The percents are summed before they become a factor: 20 + 30 gives 1.5, where 1.2 x 1.3
    // would give 1.56.
    AdditivePercent up;
    up.add(20);
    up.add(30);
    EXPECT_FLOAT_EQ(up.factor(), 1.5f);

    MultiplierPercent down;
    EXPECT_FLOAT_EQ(down.factor(), 1.0f);
    down.add(30);
    EXPECT_FLOAT_EQ(down.factor(), 0.7f);
    // The second 30 takes its share of the 0.7 still left, so 0.7 x 0.7 = 0.49 remains instead of
    // 0.4.
    down.add(30);
    EXPECT_FLOAT_EQ(down.factor(), 0.49f);
    down.add(150);
    EXPECT_FLOAT_EQ(down.factor(), 0.0f) << "more than all of it leaves nothing";

    MultiplierPercent through;
    through.add(20);
    through.add(20);
    EXPECT_FLOAT_EQ(through.factor(), 0.64f);
}

}  // namespace
