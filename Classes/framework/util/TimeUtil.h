#pragma once

#include <cstdint>
#include <string>

// Reading the clock and showing durations.

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 60 * kSecondsPerMinute;
inline constexpr int kSecondsPerDay = 24 * kSecondsPerHour;

/// All but the last are in local time.
enum class TimeKind {
    Year = 1,
    Month = 2,  ///< 1 to 12
    Day = 3,
    Hour = 4,
    Minute = 5,
    Second = 6,
    DayOfYear = 7,  ///< 1 January is 0
    EpochSeconds = 8,
};

int64_t GetCurTime(TimeKind kind = TimeKind::EpochSeconds);
/// The same reading of another instant.
int64_t timeField(int64_t epochSeconds, TimeKind kind);

/// "01:02:03"; the hours may pass 99.
std::string GetDisplayTime_Hour(int seconds);
/// "62:03"
std::string GetDisplayTime_Minute(int seconds);

/// Splits a duration. Units that it does not reach keep what the caller put there.
void SecTimeToHourTime(short& hours, short& minutes, short& secs, unsigned int seconds);
