#pragma once

#include <vector>

#include "framework/Singleton.h"
#include "net/protocol/ActivityAnswers.h"

using RewardList = std::vector<T_Reward>;

struct ChargeGiftTier {
    uint8_t id = 0;       // what the claim request carries
    float threshold = 0;  // money recharged
    RewardList rewards;
};

struct T_GrowthPlanInfo {
    uint8_t claimBit = 0;  // in the player's growth-plan word
    uint8_t level = 0;
    int32_t diamonds = 0;
};

/// The offers of the market activities, as the server describes them. Every list is indexed from 0.
class MarketActManager : public Singleton<MarketActManager, Lifetime::Login> {
public:
    void setActivitiesInfo(const MSG_RESP_ACTIVITIES_INFO& push);

    /// 0 until the server has told it.
    int64_t getOpenServerTime() const { return m_openServerTime; }
    /// By day; a day may have no rewards.
    const std::vector<RewardList>& getOpenSevAwardinfo() const { return m_openServerDays; }

    const std::vector<ChargeGiftTier>& GetChargeGiftAward() const { return m_chargeGiftTiers; }
    /// Bit i: tier i has been claimed.
    uint32_t getChargeGiftClaims() const { return m_chargeGiftClaims; }
    void setChargeGiftClaims(uint32_t claims) { m_chargeGiftClaims = claims; }

    int64_t getWelfareStartTime() const { return m_welfareStartTime; }
    int64_t getWelfareEndTime() const { return m_welfareEndTime; }
    /// By day. Rewards beyond a day's count are empty.
    const std::vector<T_CHARGE_WELFARE_GIFT>& getChargeWelFare() const { return m_welfareDays; }

    void RequestGrowthPlanInfo();
    void RespGrowthPlanInfo(const MSG_RESP_GROWTHPLAN_INFO& answer);
    const std::vector<T_GrowthPlanInfo>& getGrowthPlanInfo() const { return m_growthPlan; }

private:
    void storeOpenServer(const MSG_RESP_ACTIVITIES_INFO& push);
    void storeChargeGift(const MSG_RESP_ACTIVITIES_INFO& push);
    void storeWelfare(const MSG_RESP_ACTIVITIES_INFO& push);

    int64_t m_openServerTime = 0;
    std::vector<RewardList> m_openServerDays;
    std::vector<ChargeGiftTier> m_chargeGiftTiers;
    uint32_t m_chargeGiftClaims = 0;
    int64_t m_welfareStartTime = 0;
    int64_t m_welfareEndTime = 0;
    std::vector<T_CHARGE_WELFARE_GIFT> m_welfareDays;
    std::vector<T_GrowthPlanInfo> m_growthPlan;
};
