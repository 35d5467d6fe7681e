#pragma once

#include <cstdint>
#include <string>

// Rounding and showing numbers.

/// Rounds away from zero.
int jxceilf(float x);
/// Rounds toward zero.
int jxfloorf(float x);

// For figures from outside: each stops at the limits of 32 bits.
int32_t clampedTo32(int64_t value);
int32_t sumOf(int32_t a, int32_t b);
int32_t wholePartOf(float value);

/// The number itself, or from a million on "2.50m".
std::string ShowOverflowData(unsigned int number);

bool IsFiniteNumber(double x);
