#pragma once

#include "ui/widgets/CJXUpdateLayer.h"

struct MSG_RESP_VIP_REWARD_INFO;

/// The daily reward of the player's VIP level.
class CVipReward : public Creatable<CVipReward, CJXUpdateLayer> {
public:
    bool init() override;

    void respVipRewardInfo(const MSG_RESP_VIP_REWARD_INFO& answer);
    void refrshVIPRewardByPayCredit();
};
