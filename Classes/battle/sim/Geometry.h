// Points, lines and boxes of the arena, in design pixels with y upwards. Angles are degrees.
#pragma once

#include <cstdint>
#include <functional>

struct T_Point {
    float x = 0;
    float y = 0;

    bool operator==(const T_Point&) const = default;
    constexpr T_Point operator+(const T_Point& other) const { return {x + other.x, y + other.y}; }
    constexpr T_Point operator-(const T_Point& other) const { return {x - other.x, y - other.y}; }
    constexpr T_Point operator*(float factor) const { return {x * factor, y * factor}; }
};

/// The box that reaches the half sizes from its centre.
struct Bounds {
    float left = 0;
    float right = 0;
    float bottom = 0;
    float top = 0;

    static constexpr Bounds around(const T_Point& centre, float halfWidth, float halfHeight) {
        return {centre.x - halfWidth, centre.x + halfWidth, centre.y - halfHeight, centre.y + halfHeight};
    }

    constexpr T_Point centre() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool spansX(float x) const { return left <= x && x <= right; }
    constexpr bool spansY(float y) const { return bottom <= y && y <= top; }

    /// The side that something moving along `dir` meets first, and the one it leaves by.
    constexpr float nearX(const T_Point& dir) const { return dir.x > 0 ? left : right; }
    constexpr float nearY(const T_Point& dir) const { return dir.y > 0 ? bottom : top; }
    constexpr float farX(const T_Point& dir) const { return dir.x > 0 ? right : left; }
    constexpr float farY(const T_Point& dir) const { return dir.y > 0 ? top : bottom; }
};

/// The arena's walls, and the smaller field in which a hero's centre stays.
constexpr Bounds kArenaWalls{.left = 0, .right = 640, .bottom = 194, .top = 960};
constexpr Bounds kPlayfield{.left = 42, .right = 598, .bottom = 236, .top = 918};

enum class LineKind : uint8_t { Line = 0, Ray = 1, Segment = 2 };

/// The line a x + b y + c = 0. Within a degree of an axis it runs exactly along that axis.
struct T_Line {
    T_Line(float degrees, const T_Point& through);
    virtual ~T_Line() = default;

    /// Whether the point lies beside the part of the line that this object covers.
    virtual bool isInLineDir(const T_Point&) const { return true; }

    /// 0 where the line runs along the other axis.
    float xAt(float y) const;
    float yAt(float x) const;

    float a = 0;
    float b = 0;
    float c = 0;
    float angle = 0;  ///< from -180 to 180; 0 for a segment
    LineKind kind = LineKind::Line;

protected:
    T_Line() = default;

    void runVertically(const T_Point& through);
    void runHorizontally(const T_Point& through);
    void runWithSlope(float slope, const T_Point& through);
};

struct T_Ray : T_Line {
    T_Ray(float degrees, const T_Point& start);

    bool isInLineDir(const T_Point& point) const override;

    T_Point origin;
    T_Point dir;
};

struct T_LineSeg : T_Line {
    T_LineSeg(const T_Point& from, const T_Point& to);

    bool isInLineDir(const T_Point& point) const override;

    T_Point p1;
    T_Point p2;
};

/// A side of a monster's box. The values are those of the weak-point table.
enum class Side : uint8_t { Top = 1, Bottom = 2, Left = 3, Right = 4 };

enum class Shape : uint8_t { Box = 0, Circle = 1 };

/// How the repetitions of a skill are scattered around their caster.
enum class Scatter : uint8_t { UpAndDown = 0, LeftAndRight = 1, Corners = 2 };

float distanceBetween(const T_Point& a, const T_Point& b);
float angleOf(const T_Point& vector);
T_Point directionOf(float degrees);

/// Brings an angle between -540 and 540 into the range from -180 to below 180.
float GetStandFormatAngle(float degrees);

/// The turn from `v` to `u` in radians, from 0 to a full circle.
float GetTwoRayClipRadian(const T_Point& u, const T_Point& v);

/// Whether `q` lies ahead of `p1` in the direction of `p2`, and for a segment not beyond `p2`.
bool IsLineRir(const T_Point& p1, const T_Point& p2, const T_Point& q, bool segment);

/// The rounding of every stored position: nearly toward zero, so flights drift left and down.
float FormatFloat(float value);

/// The zero vector stays as it is.
T_Point GetUnitVector(const T_Point& vector);

bool IsPointInRect(const T_Point& centre, float half, const T_Point& point);
bool IsCircleCollision(const T_Point& c1, uint16_t r1, const T_Point& c2, uint16_t r2);

/// Boxes are given by their half sizes; touching counts.
bool IsRectCollision(const T_Point& c1, uint16_t w1, uint16_t h1, const T_Point& c2, uint16_t w2,
                     uint16_t h2);

/// For circles the half widths act as radii.
bool IsCollision(const T_Point& c1, uint16_t w1, uint16_t h1, const T_Point& c2, uint16_t w2, uint16_t h2,
                 Shape shape);

float GetPointToLineDistance(const T_Point& point, const T_Line& line);

/// Whether a circle touches the band of the given half width around a line, ray or segment.
bool IsCollisionByCircleAndRect(const T_Point& centre, float radius, const T_Line& line, float halfWidth);

/// The point at `distance` from `b` towards `a`.
T_Point GetCollisionPositionTar(const T_Point& a, const T_Point& b, float distance);

/// The side of a box at `b` that faces `a`, or the opposite one when `a` is nearer than `radius`. For
/// coincident points `drawRandom` picks one.
Side GetSurfacePointAtPoint(const T_Point& a, const T_Point& b, float radius,
                            const std::function<uint32_t()>& drawRandom);

T_Point GetSendPositionByOffset(T_Point point, Scatter scatter, int repetition, float offset);

/// Where the ray enters the square; (0, 0) when it misses.
T_Point GetCollisionPosByRayAndRect(const T_Point& centre, float half, const T_Ray& ray);

/// Where a point inside the box leaves it when it moves along `dir`.
T_Point GetPosWhenItOutRect(const T_Point& point, const T_Point& dir, const T_Point& centre, float halfWidth,
                            float halfHeight);

/// Slot 255, the aid hero's, starts in the middle.
T_Point GetHeroStageStartPos(uint8_t slot);
