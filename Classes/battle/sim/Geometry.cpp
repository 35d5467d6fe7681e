/*
 * Computes lines, overlaps, and entry and exit points from plain values, with no state kept
 * between calls. A line is held as coefficients, which the distance test and the ray and box
 * functions read; isInLineDir then narrows the endless line to its ray or segment through
 * IsLineRir. A coordinate asked of a line that runs along the other axis comes back as 0, so the
 * box functions check a or b before they use one.
 */
#include "battle/sim/Geometry.h"

#include <array>
#include <cmath>

#include "battle/sim/BattleMath.h"
#include "battle/sim/BattleTypes.h"

namespace {

// Does not wrap around, which is why the line constructor tests both -180 and 180 for a level
// line.
bool isWithinADegree(float angle, float of) {
    return std::abs(angle - of) < 1;
}

Side opposite(Side side) {
    switch (side) {
        case Side::Top: return Side::Bottom;
        case Side::Bottom: return Side::Top;
        case Side::Left: return Side::Right;
        default: return Side::Left;
    }
}

// Takes the direction of travel, not the position: heading 0 moves right and meets the left side.
// The diagonals belong to the level sides, so exactly 45 gives Bottom and -45 gives Top.
Side sideMetAt(float heading) {
    if (-45 < heading && heading < 45) return Side::Left;
    if (45 <= heading && heading <= 135) return Side::Bottom;
    if (-135 <= heading && heading <= -45) return Side::Top;
    return Side::Right;
}

}  // namespace

// Snapping to the axes keeps the tangent from growing huge near 90 degrees. Only the coefficients
// snap: at 89.5 degrees b is 0, but angle stays 89.5, and a ray's dir is taken from that angle.
T_Line::T_Line(float degrees, const T_Point& through) : angle(GetStandFormatAngle(degrees)) {
    if (isWithinADegree(angle, 90) || isWithinADegree(angle, -90)) {
        runVertically(through);
    } else if (isWithinADegree(angle, 0) || isWithinADegree(angle, -180) || isWithinADegree(angle, 180)) {
        runHorizontally(through);
    } else {
        runWithSlope(battleTan(toRadians(angle)), through);
    }
}

void T_Line::runVertically(const T_Point& through) {
    a = 1;
    b = 0;
    c = -through.x;
}

void T_Line::runHorizontally(const T_Point& through) {
    a = 0;
    b = 1;
    c = -through.y;
}

// Slope 2 through (1, 5) gives a = 2, b = -1, c = 3, and yAt(4) is then (-8 - 3) / -1 = 11.
void T_Line::runWithSlope(float slope, const T_Point& through) {
    a = slope;
    b = -1;
    c = through.y - through.x * slope;
}

float T_Line::xAt(float y) const {
    return divideOrZero(-b * y - c, a);
}

float T_Line::yAt(float x) const {
    return divideOrZero(-a * x - c, b);
}

// The base is built first, so angle is already normalised when dir is derived from it.
T_Ray::T_Ray(float degrees, const T_Point& start)
    : T_Line(degrees, start), origin(start), dir(directionOf(angle)) {
    kind = LineKind::Ray;
}

bool T_Ray::isInLineDir(const T_Point& point) const {
    return IsLineRir(origin, origin + dir, point, false);
}

// Compares the span with exact zero and has no one-degree snap, unlike the constructor that takes
// an angle. Coincident ends give a level line, but isInLineDir then refuses every point.
T_LineSeg::T_LineSeg(const T_Point& from, const T_Point& to) : p1(from), p2(to) {
    kind = LineKind::Segment;
    const T_Point span = to - from;
    if (span.y == 0) {
        runHorizontally(from);
    } else if (span.x == 0) {
        runVertically(from);
    } else {
        runWithSlope(span.y / span.x, from);
    }
}

bool T_LineSeg::isInLineDir(const T_Point& point) const {
    return IsLineRir(p1, p2, point, true);
}

float distanceBetween(const T_Point& a, const T_Point& b) {
    const T_Point span = a - b;
    return std::sqrt(span.x * span.x + span.y * span.y);
}

float angleOf(const T_Point& vector) {
    return toDegrees(battleAtan2(vector.y, vector.x));
}

T_Point directionOf(float degrees) {
    return {battleCos(toRadians(degrees)), battleSin(toRadians(degrees))};
}

// Corrects by one turn at most: 270 becomes -90, and 180 itself becomes -180.
float GetStandFormatAngle(float degrees) {
    if (degrees >= 180) degrees -= 360;
    if (degrees < -180) degrees += 360;
    return degrees;
}

float GetTwoRayClipRadian(const T_Point& u, const T_Point& v) {
    // The difference of two angles can be negative: from straight up to straight right it is -90
    // degrees, which one added turn makes 270.
    const float turn = battleAtan2(u.y, u.x) - battleAtan2(v.y, v.x);
    return turn < 0 ? turn + 2 * kBattlePi : turn;
}

bool IsLineRir(const T_Point& p1, const T_Point& p2, const T_Point& q, bool segment) {
    if (p1 == p2) return false;
    // The start counts for a ray but not for a segment, while the end p2 counts for both.
    if (q == p1) return !segment;
    if (q == p2) return true;

    // A measure that changes steadily along the line: where the perpendicular meets the y axis.
    const auto progress = [&](const T_Point& point) {
        if (p1.y == p2.y) return point.x;
        if (p1.x == p2.x) return point.y;
        // Level and upright lines have returned by now, so neither division meets a zero. From (0,
        // 0) to (2, 2) the measure is y + x and runs from 0 to 4: (3, 0) gives 3 and lies within
        // the segment, (5, 0) gives 5 and lies ahead only for a ray.
        const float perpendicularSlope = -1 / ((p1.y - p2.y) / (p1.x - p2.x));
        return point.y - perpendicularSlope * point.x;
    };
    const float start = progress(p1);
    const float end = progress(p2);
    const float place = progress(q);
    // The measure may rise or fall from p1 to p2, depending on the slope, so both orders need a
    // test.
    if (start < end) return place > start && (!segment || place < end);
    if (start > end) return place < start && (!segment || place > end);
    return false;
}

float FormatFloat(float value) {
    // 12.99 becomes 12, while 12.996 passes 13 with the added 0.005 and becomes 13.
    return toFloat(truncateTo(value + 0.005f));
}

T_Point GetUnitVector(const T_Point& vector) {
    const float length = distanceBetween(vector, {});
    return {divideOrZero(vector.x, length), divideOrZero(vector.y, length)};
}

bool IsPointInRect(const T_Point& centre, float half, const T_Point& point) {
    const Bounds box = Bounds::around(centre, half, half);
    return box.spansX(point.x) && box.spansY(point.y);
}

bool IsCircleCollision(const T_Point& c1, uint16_t r1, const T_Point& c2, uint16_t r2) {
    return distanceBetween(c1, c2) <= toFloat(r1 + r2);
}

bool IsRectCollision(const T_Point& c1, uint16_t w1, uint16_t h1, const T_Point& c2, uint16_t w2,
                     uint16_t h2) {
    const Bounds first = Bounds::around(c1, w1, h1);
    const Bounds second = Bounds::around(c2, w2, h2);
    // The boxes must overlap on both axes. Half widths of 10 and 20 with centres 30 apart just
    // touch, and that counts.
    return second.left <= first.right && first.left <= second.right && second.bottom <= first.top &&
           first.bottom <= second.top;
}

bool IsCollision(const T_Point& c1, uint16_t w1, uint16_t h1, const T_Point& c2, uint16_t w2, uint16_t h2,
                 Shape shape) {
    return shape == Shape::Circle ? IsCircleCollision(c1, w1, c2, w2)
                                  : IsRectCollision(c1, w1, h1, c2, w2, h2);
}

float GetPointToLineDistance(const T_Point& point, const T_Line& line) {
    // The run functions each set a or b to 1 or -1, so the root is at least 1. The distance is to
    // the endless line, whatever part a ray or segment covers.
    return std::abs(line.a * point.x + line.b * point.y + line.c) /
           std::sqrt(line.a * line.a + line.b * line.b);
}

bool IsCollisionByCircleAndRect(const T_Point& centre, float radius, const T_Line& line, float halfWidth) {
    // The centre itself must lie beside the covered part; reaching past an end with the radius is
    // not enough.
    return GetPointToLineDistance(centre, line) <= radius + halfWidth && line.isInLineDir(centre);
}

T_Point GetCollisionPositionTar(const T_Point& a, const T_Point& b, float distance) {
    // A distance longer than the gap gives a point beyond a, and coincident points give b.
    const T_Point stretched = (a - b) * distance;
    const float length = distanceBetween(a, b);
    return b + T_Point{divideOrZero(stretched.x, length), divideOrZero(stretched.y, length)};
}

Side GetSurfacePointAtPoint(const T_Point& a, const T_Point& b, float radius,
                            const std::function<uint32_t()>& drawRandom) {
    // The remainder plus 1 matches the Side values 1 to 4. A number is drawn only here, so the
    // positions decide how far the random sequence advances.
    if (a == b) return static_cast<Side>(drawRandom() % 4 + 1);
    const Side facing = sideMetAt(angleOf(b - a));
    return distanceBetween(a, b) < radius ? opposite(facing) : facing;
}

T_Point GetSendPositionByOffset(T_Point point, Scatter scatter, int repetition, float offset) {
    constexpr std::array<T_Point, 5> kCorners{{{0, 0}, {-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};
    // Even repetitions move by plus offset, odd ones by minus offset.
    const float swing = repetition % 2 == 0 ? offset : -offset;
    switch (scatter) {
        case Scatter::UpAndDown: return {point.x, point.y + swing};
        case Scatter::LeftAndRight: return {point.x + swing, point.y};
        // Repetition 0 stays on the caster, 1 to 4 take the corners, and 5 starts over. The check
        // for a negative count keeps the index from falling below 0.
        case Scatter::Corners: return repetition < 0 ? point : point + kCorners[repetition % 5] * offset;
    }
    return point;
}

T_Point GetCollisionPosByRayAndRect(const T_Point& centre, float half, const T_Ray& ray) {
    const Bounds box = Bounds::around(centre, half, half);
    if (ray.dir.x == 0) return {ray.origin.x, box.nearY(ray.dir)};
    if (ray.dir.y == 0) return {box.nearX(ray.dir), ray.origin.y};

    const T_Point onUpright{box.nearX(ray.dir), ray.yAt(box.nearX(ray.dir))};
    // A ray that starts within the box's width cannot enter by an upright side. For a box from 80
    // to 120 both ways, a 45 degree ray from (0, 20) enters here at (80, 100); one from (70, 50)
    // is at y = 60 there and enters through the bottom at (100, 80).
    if (ray.b != 0 && !box.spansX(ray.origin.x) && box.spansY(onUpright.y)) return onUpright;
    const T_Point onLevel{ray.xAt(box.nearY(ray.dir)), box.nearY(ray.dir)};
    return ray.a != 0 && box.spansX(onLevel.x) ? onLevel : T_Point{};
}

T_Point GetPosWhenItOutRect(const T_Point& point, const T_Point& dir, const T_Point& centre, float halfWidth,
                            float halfHeight) {
    const Bounds box = Bounds::around(centre, halfWidth, halfHeight);
    if (dir.x == 0) return {point.x, box.farY(dir)};
    if (dir.y == 0) return {box.farX(dir), point.y};

    // The ray may snap upright although dir.x is not 0; b is then 0 and the exit falls to the last
    // return.
    const T_Ray ray(angleOf(dir), point);
    const T_Point onUpright{box.farX(dir), ray.yAt(box.farX(dir))};
    // A level ray leaves by an upright side even when it starts outside the box.
    if (ray.a == 0 || (ray.b != 0 && box.spansY(onUpright.y))) return onUpright;
    return {ray.xAt(box.farY(dir)), box.farY(dir)};
}

// The slots stand 136 apart, the second and fourth a step back; the aid hero's place is the middle.
T_Point GetHeroStageStartPos(uint8_t slot) {
    if (slot == kNoSlot) return {320, 330};
    // Slots 0 to 3 stand at x = 116, 252, 388 and 524, evenly around 320, half the arena's width.
    return {toFloat(116 + 136 * slot), slot == 1 || slot == 3 ? 265.0f : 330.0f};
}
