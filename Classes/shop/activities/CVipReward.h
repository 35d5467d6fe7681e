#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "home/MenuScreen.h"
#include "net/protocol/ActivityAnswers.h"
#include "net/protocol/ActivityClaims.h"
#include "shop/activities/ActivityPage.h"
#include "ui/KitFwd.h"

/// The daily gift of the player's VIP level.
class CVipReward : public Creatable<CVipReward, MenuScreen> {
public:
    static constexpr ActivityPage kPage = ActivityPage::VipReward;

    bool init() override;

    /// Shows the page at once if it holds the gift of the player's level, else when the server has told it.
    void openSelf();
    void respVipRewardInfo(const MSG_RESP_VIP_REWARD_INFO& answer);
    void respObtainVipReward(const MSG_RESP_OBTAIN_VIP_REWARD& answer);
    /// After a payment: shows a new level's gift from the table, ahead of the server's answer.
    void refrshVIPRewardByPayCredit();

private:
    void showGift(std::span<const T_Reward> rewards);
    void _checkVipLv();
    void requObtainVipReward();

    std::array<RewardSlot*, 5> m_slots{};
    CJXButton* m_claim = nullptr;
    std::optional<uint8_t> m_shownLevel;
    std::vector<T_Reward> m_gift;
};
