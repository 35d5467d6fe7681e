#pragma once

#include "framework/util/TimeUtil.h"

/// Numbers the days of the local calendar without gaps, so that two instants can be compared by their dates,
/// or the days between them counted.
inline int64_t calendarDay(int64_t epochSeconds) {
    const int64_t pastYears = timeField(epochSeconds, TimeKind::Year) - 1;
    const int64_t leapDays = pastYears / 4 - pastYears / 100 + pastYears / 400;
    return pastYears * 365 + leapDays + timeField(epochSeconds, TimeKind::DayOfYear);
}

/// By the device's clock.
inline int64_t calendarToday() {
    return calendarDay(GetCurTime());
}
