/*
 * Moves a RollingNumber on by quarter seconds and compares the values it shows, and the texts of
 * each kind, with worked examples. The expected values follow from a step of the remaining
 * distance times the share of the duration passed, rounded up: 625 + 375 * 0.75 gives 907.
 */
#include <gmock/gmock.h>

#include "framework/overlay/RollingNumber.h"

using testing::ElementsAre;

namespace {

/// What is shown at each quarter of a second.
std::vector<int32_t> valuesOf(const T_NumJumpEft& number) {
    RollingNumber roll(number);
    std::vector<int32_t> values;
    while (!roll.finished()) {
        if (roll.advance(0.25f)) values.push_back(roll.value());
    }
    return values;
}

TEST(RollingNumber, StepsGrowWithTimeAndEndOnTheTarget) {
    EXPECT_THAT(valuesOf({.to = 1000, .delay = 0, .duration = 1}), ElementsAre(250, 625, 907, 1000));
    // The delay holds back the display but not the clock: the first value, at 0.75 s, is already
    // 750.
    EXPECT_THAT(valuesOf({.to = 1000, .delay = 0.6f, .duration = 1}), ElementsAre(750, 1000));
    EXPECT_THAT(valuesOf({.to = 10, .delay = 0, .duration = 100, .minStep = 4}), ElementsAre(4, 8, 10));
    EXPECT_THAT(valuesOf({.to = 10, .delay = 0, .duration = 0}), ElementsAre(10));
}

TEST(RollingNumber, AFallingStepRoundsTowardZero) {
    EXPECT_THAT(valuesOf({.from = 10, .delay = 0, .duration = 1}), ElementsAre(8, 4, 1, 0));
    // -3 * 0.25 rounds to no step at all, and the number goes straight to its target.
    EXPECT_THAT(valuesOf({.from = 3, .delay = 0, .duration = 1}), ElementsAre(0));
}

TEST(RollingNumber, SpansTheWholeRange) {
    // The distance, 2^32 - 1, does not fit an int32_t.
    EXPECT_EQ(valuesOf({.from = INT32_MIN, .to = INT32_MAX}).back(), INT32_MAX);
}

TEST(RollingNumber, EachKindHasItsFormat) {
    EXPECT_EQ(rollingNumberText(NumJumpKind::Battle, -7), "-7");
    EXPECT_EQ(rollingNumberText(NumJumpKind::Hundredths, 5), "0.05");
    EXPECT_EQ(rollingNumberText(NumJumpKind::Gain, 12), "+12");
    EXPECT_EQ(rollingNumberText(NumJumpKind::GainHundredths, 250), "+2.50");
    EXPECT_EQ(rollingNumberText(NumJumpKind::GainHundredths, 0), "+0");
}

}  // namespace
