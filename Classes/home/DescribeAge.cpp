#include "home/DescribeAge.h"

#include "data/tables/Text.h"
#include "framework/util/TimeUtil.h"

namespace {

constexpr TextId kHoursAgo{40200};
constexpr TextId kMinutesAgo{40201};
constexpr TextId kDaysAgo{40202};
constexpr TextId kJustNow{40203};

constexpr int64_t kJustNowSeconds = 660;

}  // namespace

/// A time ahead of the clock is just now too, not a negative count.
std::string describeAge(int64_t seconds) {
    if (seconds >= kSecondsPerDay) return std::to_string(seconds / kSecondsPerDay) + textOf(kDaysAgo);
    if (seconds >= kSecondsPerHour) return std::to_string(seconds / kSecondsPerHour) + textOf(kHoursAgo);
    if (seconds >= kJustNowSeconds) return std::to_string(seconds / kSecondsPerMinute) + textOf(kMinutesAgo);
    return textOf(kJustNow);
}
