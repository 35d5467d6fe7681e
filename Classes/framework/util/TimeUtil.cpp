/*
 * Turns clock readings into calendar fields and durations into display text. A current reading is
 * timeField applied to the clock's seconds, so both ways of asking follow the same field rules.
 */
#include "framework/util/TimeUtil.h"

#include "data/tables/rows/Format.h"
#include "engine/services/Clock.h"

int64_t GetCurTime(TimeKind kind) {
    return timeField(engine::Clock::seconds(), kind);
}

int64_t timeField(int64_t epochSeconds, TimeKind kind) {
    if (kind == TimeKind::EpochSeconds) return epochSeconds;

    const std::tm local = engine::Clock::localTime(epochSeconds);
    // The C calendar counts years from 1900 and months from 0, hence the two corrections; a kind
    // outside the list yields 0.
    switch (kind) {
        case TimeKind::Year: return int64_t{local.tm_year} + 1900;
        case TimeKind::Month: return local.tm_mon + 1;
        case TimeKind::Day: return local.tm_mday;
        case TimeKind::Hour: return local.tm_hour;
        case TimeKind::Minute: return local.tm_min;
        case TimeKind::Second: return local.tm_sec;
        case TimeKind::DayOfYear: return local.tm_yday;
        default: return 0;
    }
}

// 3723 seconds give "01", and the remaining 123 go on to the minute text as "02:03".
std::string GetDisplayTime_Hour(int seconds) {
    return formatString("%.2d:%s", seconds / kSecondsPerHour,
                        GetDisplayTime_Minute(seconds % kSecondsPerHour));
}

std::string GetDisplayTime_Minute(int seconds) {
    return formatString("%.2d:%.2d", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

void SecTimeToHourTime(short& hours, short& minutes, short& secs, unsigned int seconds) {
    if (seconds >= kSecondsPerHour) hours = static_cast<short>(seconds / kSecondsPerHour);
    // The hours come off first: 3723 leaves 123, which is 2 minutes.
    if (seconds >= kSecondsPerMinute)
        minutes = static_cast<short>(seconds % kSecondsPerHour / kSecondsPerMinute);
    secs = static_cast<short>(seconds % kSecondsPerMinute);
}
