// The timed activities.

#include "localserver/game/Rules.h"
#include "net/protocol/ActivityAnswers.h"

namespace localserver {
namespace {

void sendPeachTimes(Game& game) {
    MSG_RESP_CUT_PEACH_INFO answer;
    answer.goldPerCut = 100;
    answer.startHours = {12, 18};
    answer.endHours = {13, 19};
    answer.openNow = std::ranges::count(answer.startHours, game.localTime().tm_hour);
    game.send(answer);
}

void sendVipReward(Game& game) {
    MSG_RESP_VIP_REWARD_INFO answer;
    if (const T_VipDBRewardInfo* row = game.tables().getVIPRewardByVIPLv(vipOf(game).level)) {
        answer.result = 1;
        for (const T_Reward& reward : row->rewards) answer.entries.append(answer.count, reward);
    }
    game.send(answer);
}

void sendGrowthPlan(Game& game) {
    game.send(
        MSG_RESP_GROWTHPLAN_INFO{{}, 5, {1, 2, 3, 4, 5}, {10, 20, 30, 45, 60}, {300, 500, 800, 1200, 2000}});
}

}  // namespace

void addActivityFamily(Registry& registry) {
    registry.on<MSG_REQUEST_CUT_PEACH_INFO>(sendPeachTimes);
    registry.on<MSG_REQUEST_VIP_REWARD_INFO>(sendVipReward);
    registry.on<MSG_REQUEST_GROWTHPLAN_INFO>(sendGrowthPlan);
    // TODO: the activity switches, the market activities and all claims
}

}  // namespace localserver
