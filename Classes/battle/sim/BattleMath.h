// The battle's arithmetic. A server may replay a battle, so every rounding here is part of the
// protocol: numbers are 32-bit floats, and the trigonometry is computed in double and then rounded.
#pragma once

#include <cstdint>
#include <limits>

constexpr float kBattlePi = 3.1415925f;

constexpr float toRadians(float degrees) {
    return degrees * kBattlePi / 180;
}

constexpr float toDegrees(float radians) {
    return radians * 180 / kBattlePi;
}

float battleSin(float radians);
float battleCos(float radians);
float battleTan(float radians);
float battleAtan2(float y, float x);

/// A zero divisor gives 0.
constexpr float divideOrZero(float dividend, float divisor) {
    return divisor == 0 ? 0 : dividend / divisor;
}

constexpr float toFloat(auto number) {
    return static_cast<float>(number);
}

/// 25 gives 0.25.
constexpr float fromPercent(auto percent) {
    return toFloat(percent) / 100;
}

/// Cuts toward zero. A value beyond the type's range gives its nearest end, and a non-number 0.
template <class Integer = int32_t>
constexpr Integer truncateTo(float value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= toFloat(Limits::max())) return Limits::max();
    if (value > toFloat(Limits::min())) return static_cast<Integer>(value);
    return value == value ? Limits::min() : 0;
}

/// A whole number times a factor, cut toward zero.
constexpr int32_t scaled(int32_t amount, float factor) {
    return truncateTo(toFloat(amount) * factor);
}

/// A sum that stops at the ends of the range.
constexpr int32_t addSaturating(int32_t a, int32_t b) {
    int32_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? INT32_MAX : INT32_MIN;
}

constexpr int32_t saturateToSigned(uint32_t number) {
    return number > INT32_MAX ? INT32_MAX : static_cast<int32_t>(number);
}
