/*
 * Rounds, shortens and limits numbers, widening them before a step that could overflow.
 */
#include "framework/util/NumberUtil.h"

#include <algorithm>
#include <cmath>

#include "data/tables/rows/Format.h"

int jxceilf(float x) {
    // 2.1 gives 3 and -2.1 gives -3.
    return static_cast<int>(x < 0 ? std::floor(x) : std::ceil(x));
}

int jxfloorf(float x) {
    return static_cast<int>(x);
}

std::string ShowOverflowData(unsigned int number) {
    constexpr unsigned kMillion = 1'000'000;
    if (number < kMillion) return std::to_string(number);
    return formatString("%.2fm", static_cast<float>(number) / kMillion);
}

bool IsFiniteNumber(double x) {
    return std::isfinite(x);
}

int32_t clampedTo32(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

int32_t sumOf(int32_t a, int32_t b) {
    // The sum is formed in 64 bits, so it cannot overflow before it is limited.
    return clampedTo32(int64_t{a} + b);
}

int32_t wholePartOf(float value) {
    // A double holds INT32_MAX exactly, where a float would round it up out of range. NaN would
    // pass through the clamp, so it is caught first.
    return std::isnan(value) ? 0 : static_cast<int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}
