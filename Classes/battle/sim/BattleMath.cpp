/*
 * The braces widen each float argument to double, which selects the library's double overloads;
 * toFloat then rounds once.
 */
#include "battle/sim/BattleMath.h"

#include <cmath>

float battleSin(float radians) {
    return toFloat(std::sin(double{radians}));
}

float battleCos(float radians) {
    return toFloat(std::cos(double{radians}));
}

float battleTan(float radians) {
    return toFloat(std::tan(double{radians}));
}

float battleAtan2(float y, float x) {
    return toFloat(std::atan2(double{y}, double{x}));
}
