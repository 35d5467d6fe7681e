#pragma once

#include <string>

// Rounding and showing numbers.

/// Rounds away from zero.
int jxceilf(float x);
/// Rounds toward zero.
int jxfloorf(float x);

/// The number itself, or from a million on "2.50m".
std::string ShowOverflowData(unsigned int number);

bool IsFiniteNumber(double x);
