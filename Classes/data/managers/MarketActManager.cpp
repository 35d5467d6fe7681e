/*
 * Turns the server's activity messages into lists that are replaced as a whole with each message.
 * One push carries the open-server, charge-gift and welfare offers, while the growth plan has its
 * own request and answer. The dungeon gift in the push is handed to the player and not kept here.
 */
#include "data/managers/MarketActManager.h"

#include "data/player/CPlayer.h"
#include "net/Requests.h"

namespace {

void addUnlessEmpty(RewardList& rewards, const T_Reward& reward) {
    if (reward.type != RewardType::None) rewards.push_back(reward);
}

}  // namespace

void MarketActManager::setActivitiesInfo(const MSG_RESP_ACTIVITIES_INFO& push) {
    storeOpenServer(push);
    storeChargeGift(push);
    player().setDungonGiftInfo(push.dungeonGift);
    storeWelfare(push);
}

void MarketActManager::storeOpenServer(const MSG_RESP_ACTIVITIES_INFO& push) {
    m_openServerTime = push.openServer.startTime;
    m_openServerDays.clear();
    for (const auto& day : push.openServerDays()) {
        // A day gets its list even if all its rewards are empty, so the index still matches the
        // day.
        RewardList& rewards = m_openServerDays.emplace_back();
        for (const T_Reward& reward : day) addUnlessEmpty(rewards, reward);
    }
}

void MarketActManager::storeChargeGift(const MSG_RESP_ACTIVITIES_INFO& push) {
    constexpr std::size_t kPerTier = ChargeGiftActivity::kRewardsPerTier;
    const ChargeGiftActivity& activity = push.chargeGift;
    m_chargeGiftClaims = activity.claimedTiers;
    m_chargeGiftTiers.clear();
    for (std::size_t i = 0; i < push.chargeGiftTiers(); ++i) {
        ChargeGiftTier& tier = m_chargeGiftTiers.emplace_back();
        tier.id = activity.tierIds[i];
        tier.threshold = activity.thresholds[i];
        // The rewards of all tiers lie in one flat array, and tier i starts at i * kPerTier. If a
        // tier had 4 rewards, the second one of tier 2 would be at 2 * 4 + 1 = 9.
        for (std::size_t k = 0; k < kPerTier; ++k)
            addUnlessEmpty(tier.rewards, activity.rewards.at(i * kPerTier + k));
    }
}

void MarketActManager::storeWelfare(const MSG_RESP_ACTIVITIES_INFO& push) {
    m_welfareStartTime = push.welfareStartTime;
    m_welfareEndTime = push.welfareEndTime;
    m_welfareDays.clear();
    for (const T_CHARGE_WELFARE_GIFT& sent : push.welfareDays()) {
        T_CHARGE_WELFARE_GIFT& day = m_welfareDays.emplace_back();
        day.requiredRecharge = sent.requiredRecharge;
        // The count is capped at the number of reward slots, so the copy below stays inside the
        // arrays.
        day.rewardCount = std::min<uint8_t>(sent.rewardCount, sent.rewards.types.size());
        for (std::size_t k = 0; k < day.rewardCount; ++k) day.rewards.set(k, sent.rewards.at(k));
    }
}

void MarketActManager::RequestGrowthPlanInfo() {
    send(MSG_REQUEST_GROWTHPLAN_INFO{});
}

void MarketActManager::RespGrowthPlanInfo(const MSG_RESP_GROWTHPLAN_INFO& answer) {
    m_growthPlan.clear();
    for (std::size_t i = 0; i < answer.stepCount(); ++i) {
        // The three arrays run parallel: index i in each describes the same step.
        m_growthPlan.push_back({answer.claimBits[i], answer.levels[i], answer.diamonds[i]});
    }
}
