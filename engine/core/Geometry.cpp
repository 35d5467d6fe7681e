/*
 * The rectangle and transform operations that need more than one expression. A transform is held
 * as the images of the unit vectors and of the origin, and the functions here work on those three
 * vectors directly.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

Rect Rect::between(Vec2 a, Vec2 b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

Rect Rect::intersection(const Rect& other) const {
    // Edges count, so rectangles that only touch pass this test and give a result of zero width or
    // height, placed where they meet.
    if (!intersects(other)) return {};
    return between({std::max(minX(), other.minX()), std::max(minY(), other.minY())},
                   {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
}

Transform Transform::rotation(float clockwiseDegrees) {
    const float sine = std::sin(toRadians(clockwiseDegrees));
    const float cosine = std::cos(toRadians(clockwiseDegrees));
    // At 90 degrees the sine is 1 and the cosine 0, so right {1, 0} maps to down {0, -1}:
    // clockwise with y up.
    return {.xAxis = {cosine, -sine}, .yAxis = {sine, cosine}};
}

Rect Transform::boundsOf(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin);
    const Vec2 across = xAxis * rect.size.width;
    const Vec2 up = yAxis * rect.size.height;
    // Each mapped side moves the lower left corner only where it points left or down, but widens
    // the bounds either way.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const {
    constexpr Vec2 kFarAway{-1e9f, -1e9f};
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return {.xAxis = {}, .yAxis = {}, .origin = kFarAway};

    Transform result{.xAxis = Vec2{yAxis.y, -xAxis.y} / determinant,
                     .yAxis = Vec2{-yAxis.x, xAxis.x} / determinant};
    // Needs the inverted axes set above: the old origin, sent through them and negated, makes
    // `apply(origin)` come out at zero.
    result.origin = -result.applyToDirection(origin);
    return result;
}

}  // namespace engine
