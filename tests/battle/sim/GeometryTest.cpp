// The arena's lines, boxes and sides, at the borders where one answer turns into another.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/sim/Geometry.h"

namespace {

TEST(BattleGeometry, AnglesAreCorrectedOnceEachWay) {
    struct Case {
        float in, out;
    };
    // A full turn is added or taken at most once: -181 becomes 179, but 540 stops at 180, which a
    // second pass would turn into -180. A single turn too far ends in a range that includes -180
    // and excludes 180.
    constexpr Case kCases[]{{180, -180}, {-180, -180},     {-181, 179},
                            {540, 180},  {179.5f, 179.5f}, {-540, -180}};
    for (const Case& c : kCases) EXPECT_EQ(GetStandFormatAngle(c.in), c.out) << c.in;
}

TEST(BattleGeometry, LinesWithinADegreeOfAnAxisRunAlongIt) {
    // Half a degree off vertical, the coefficients are exactly those of x - 10 = 0.
    const T_Ray ray(89.5f, {10, 20});
    EXPECT_EQ(ray.a, 1);
    EXPECT_EQ(ray.b, 0);
    EXPECT_EQ(ray.c, -10);
    EXPECT_GT(ray.dir.x, 0);  // the direction is still the true one
    EXPECT_NEAR(ray.dir.x, 0.0087f, 1e-4);

    const T_Line level(-179.2f, {10, 20});
    EXPECT_EQ(level.a, 0);
    EXPECT_EQ(level.b, 1);
    EXPECT_EQ(level.c, -20);

    const T_LineSeg segment({100, 200}, {300, 200});
    EXPECT_EQ(segment.a, 0);
    EXPECT_EQ(segment.b, 1);
    EXPECT_EQ(segment.c, -200);
    EXPECT_EQ(segment.angle, 0);
    // With radius 32, a centre 30 away from the line touches it and one 40 away does not.
    EXPECT_TRUE(IsCollisionByCircleAndRect({200, 230}, 32, segment, 0));
    EXPECT_FALSE(IsCollisionByCircleAndRect({200, 240}, 32, segment, 0));
    EXPECT_FALSE(IsCollisionByCircleAndRect({90, 230}, 32, segment, 0));  // beside it, but before its start
}

TEST(BattleGeometry, ARayCountsItsOriginAndASegmentItsFarEndOnly) {
    const T_Point from{0, 0};
    const T_Point to{10, 10};
    // The last argument chooses between a segment (true) and a ray (false). The point (100, 100)
    // beyond the far end therefore counts only for the ray, and a line without length contains
    // nothing.
    EXPECT_TRUE(IsLineRir(from, to, from, false));
    EXPECT_FALSE(IsLineRir(from, to, from, true));
    EXPECT_TRUE(IsLineRir(from, to, to, true));
    EXPECT_TRUE(IsLineRir(from, to, {100, 100}, false));
    EXPECT_FALSE(IsLineRir(from, to, {100, 100}, true));
    EXPECT_TRUE(IsLineRir(from, to, {6, 2}, true));  // off the line, but between the ends
    EXPECT_FALSE(IsLineRir(from, to, {-1, -1}, false));
    EXPECT_FALSE(IsLineRir(from, from, {1, 1}, false));
}

TEST(BattleGeometry, RoundingAndBoxesThatTouch) {
    // Values are cut toward zero, except that one just under the next whole number, such as
    // 12.996, goes up to it.
    EXPECT_EQ(FormatFloat(12.996f), 13);
    EXPECT_EQ(FormatFloat(12.994f), 12);
    EXPECT_EQ(FormatFloat(-3.7f), -3);
    EXPECT_TRUE(IsRectCollision({0, 0}, 10, 10, {20, 5}, 10, 10));
    EXPECT_FALSE(IsRectCollision({0, 0}, 10, 10, {21, 5}, 10, 10));
    EXPECT_TRUE(IsCollision({0, 0}, 10, 1, {20, 0}, 10, 1, Shape::Circle));
    // Centres 15 apart on both axes are about 21.2 apart in a straight line, too far for two
    // circles of radius 10, while boxes compare each axis alone and still overlap.
    EXPECT_FALSE(IsCollision({0, 0}, 10, 1, {15, 15}, 10, 1, Shape::Circle));
    EXPECT_TRUE(IsCollision({0, 0}, 10, 10, {15, 15}, 10, 10, Shape::Box));
}

TEST(BattleGeometry, ThePointFacesASideOrTheOppositeOneWhenNear) {
    // Only coincident points may use the draw. For the others a call is recorded as a failure, and
    // the 0 merely lets the test go on.
    const auto never = []() -> uint32_t {
        ADD_FAILURE() << "no draw for distinct points";
        return 0;
    };
    EXPECT_EQ(GetSurfacePointAtPoint({0, 0}, {10, 0}, 5, never), Side::Left);
    EXPECT_EQ(GetSurfacePointAtPoint({0, 0}, {10, 0}, 20, never), Side::Right);
    EXPECT_EQ(GetSurfacePointAtPoint({0, 0}, {10, 10}, 5, never), Side::Bottom);  // 45 degrees
    EXPECT_EQ(GetSurfacePointAtPoint({0, 0}, {10, -10}, 5, never), Side::Top);    // -45 degrees
    EXPECT_EQ(GetSurfacePointAtPoint({0, 0}, {-10, 0}, 5, never), Side::Right);
    EXPECT_EQ(GetSurfacePointAtPoint({3, 3}, {3, 3}, 5, [] { return 6u; }), Side::Left);
}

TEST(BattleGeometry, SpreadShotsTakeTheCornersOrSwingToAndFro) {
    const T_Point p{100, 100};
    struct Case {
        Scatter scatter;
        int repetition;
        T_Point out;
    };
    // Along one axis, even repetitions go to the plus side and odd ones to the minus side, -1
    // included. With corners, 5 and the negative -2 stay on the spot.
    const Case kCases[]{
        {Scatter::Corners, 7, {105, 105}},
        {Scatter::Corners, 5, p},
        {Scatter::Corners, 1, {95, 105}},
        {Scatter::Corners, 4, {105, 95}},
        {Scatter::Corners, -2, p},
        {Scatter::LeftAndRight, 2, {105, 100}},
        {Scatter::LeftAndRight, 3, {95, 100}},
        {Scatter::UpAndDown, -1, {100, 95}},
        {Scatter::UpAndDown, 0, {100, 105}},
    };
    for (const Case& c : kCases) {
        const T_Point out = GetSendPositionByOffset(p, c.scatter, c.repetition, 5);
        EXPECT_EQ(out, c.out) << int(c.scatter) << " " << c.repetition;
    }
}

TEST(BattleGeometry, RaysEnterAndLeaveBoxes) {
    // From the left, rising gently: in through the left side; from below, steeply: in through the bottom.
    const T_Point gentle = GetCollisionPosByRayAndRect({100, 100}, 10, T_Ray(45, {80, 80}));
    EXPECT_EQ(gentle.x, 90);
    EXPECT_NEAR(gentle.y, 90, 1e-3);
    // The ray meets the bottom, y 90, at x = 90 + 90 / tan 80, about 105.9, which lies within the
    // box's 90 to 110.
    const T_Point steep = GetCollisionPosByRayAndRect({100, 100}, 10, T_Ray(80, {90, 0}));
    EXPECT_FLOAT_EQ(steep.y, 90);
    EXPECT_NEAR(steep.x, 90 + 90 / std::tan(80 * 3.1415925f / 180), 1e-3);
    EXPECT_EQ(GetCollisionPosByRayAndRect({100, 100}, 10, T_Ray(45, {0, 200})), (T_Point{0, 0}));  // misses

    // The box reaches 50 to each side but only 20 up and down, so the diagonal leaves through the
    // top at (120, 120) long before the right side at x 150.
    const T_Point out = GetPosWhenItOutRect({100, 100}, {1, 1}, {100, 100}, 50, 20);
    EXPECT_NEAR(out.x, 120, 1e-3);
    EXPECT_FLOAT_EQ(out.y, 120);
    EXPECT_EQ(GetPosWhenItOutRect({100, 100}, {0, -1}, {100, 100}, 50, 20), (T_Point{100, 80}));
    EXPECT_EQ(GetPosWhenItOutRect({100, 100}, {-1, 0}, {100, 100}, 50, 20), (T_Point{50, 100}));
}

TEST(BattleGeometry, HeroSlotsStartOnTwoRows) {
    struct Case {
        uint8_t slot;
        T_Point at;
    };
    // Slots are 136 apart, the even ones at y 330 and the odd ones at 265. Slot 255 gets a
    // fallback place at x 320.
    constexpr Case kCases[]{{0, {116, 330}}, {1, {252, 265}}, {2, {388, 330}},
                            {3, {524, 265}}, {4, {660, 330}}, {255, {320, 330}}};
    for (const Case& c : kCases) EXPECT_EQ(GetHeroStageStartPos(c.slot), c.at) << int{c.slot};
}

}  // namespace
