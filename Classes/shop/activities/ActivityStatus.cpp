/*
 * Decides which activities to offer and whether the peach game, the VIP reward or the month card
 * has something waiting. The answers are worked out anew on each call from the player model, the
 * market data and the clock, so a caller that keeps one has to ask again to see a change.
 */
#include "shop/activities/ActivityStatus.h"

#include "data/managers/CVipManager.h"
#include "data/managers/MarketActManager.h"
#include "data/player/CPlayer.h"
#include "framework/util/CalendarDay.h"

namespace {

// The period lasts one day for each entry in the award list: seven entries keep it open until
// seven days after the start, that moment included. A start of 0 means that there is no period.
bool isInOpenServerPeriod() {
    const MarketActManager& offers = *MarketActManager::Instance();
    const int64_t start = offers.getOpenServerTime();
    const int64_t length = std::ssize(offers.getOpenSevAwardinfo()) * kSecondsPerDay;
    return start != 0 && player().getServerTime() - length <= start;
}

// The peach game is offered whatever its switch says, so it is tested first. The open-server
// reward needs both its switch and a running period.
bool isAvailable(ActivityPage activity) {
    if (activity == ActivityPage::PeachCutting) return true;
    if (!player().getActiveState(static_cast<uint8_t>(activity))) return false;
    return activity != ActivityPage::OpenServerReward || isInOpenServerPeriod();
}

}  // namespace

std::vector<ActivityPage> availableActivities() {
    std::vector<ActivityPage> available;
    for (size_t index = 0; index < kActivityCount; ++index) {
        const auto activity = static_cast<ActivityPage>(index);
        if (isAvailable(activity)) available.push_back(activity);
    }
    return available;
}

bool isPeachGameWaiting() {
    const ActivityState& state = player().activities();
    return state.peachWindowOpen && !state.peachPlayed;
}

// Neither a missing VIP row nor level 0 has a reward to claim.
bool isVipRewardWaiting() {
    const T_VipInfo* vip = playerVip();
    return vip && vip->level != 0 && !player().activities().vipRewardClaimed;
}

// Compares calendar days, not hours: at 23:50, a card that ends at 00:10 has 1 day left, and 0
// after midnight. A card that ended earlier would give a negative count, which is raised to 0.
int64_t monthCardDaysLeft() {
    const int32_t end = player().activities().monthCard.endTime;
    return end == 0 ? 0 : std::max<int64_t>(calendarDay(end) - calendarToday(), 0);
}

// A time of 0 means never claimed and must not be taken for a date.
bool isMonthCardClaimedToday() {
    const int32_t lastClaim = player().activities().monthCard.lastClaimTime;
    return lastClaim != 0 && calendarDay(lastClaim) == calendarToday();
}

bool isMonthCardWaiting() {
    return monthCardDaysLeft() > 0 && !isMonthCardClaimedToday();
}
