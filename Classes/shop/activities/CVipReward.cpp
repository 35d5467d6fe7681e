#include "shop/activities/CVipReward.h"

bool CVipReward::init() {
    return false;  // TODO
}

void CVipReward::respVipRewardInfo(const MSG_RESP_VIP_REWARD_INFO&) {
    // TODO
}

void CVipReward::refrshVIPRewardByPayCredit() {
    // TODO
}
