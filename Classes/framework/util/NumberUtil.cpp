#include "framework/util/NumberUtil.h"

#include <cmath>

#include "data/tables/rows/Format.h"

int jxceilf(float x) {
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
