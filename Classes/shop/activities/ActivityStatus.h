#pragma once

#include <vector>

#include "shop/activities/ActivityPage.h"

// Which activities run, and which of them have something waiting for the player.

/// In ascending order.
std::vector<ActivityPage> availableActivities();

bool isPeachGameWaiting();
bool isVipRewardWaiting();

/// 0 without a card, and from the day on which it ends.
int64_t monthCardDaysLeft();
bool isMonthCardClaimedToday();
bool isMonthCardWaiting();
