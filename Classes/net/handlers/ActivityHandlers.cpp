#include "data/managers/MarketActManager.h"
#include "data/player/CPlayer.h"
#include "framework/overlay/WaitId.h"
#include "framework/platform/PlatformManager.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "net/NetWorker.h"
#include "net/protocol/PaymentRecords.h"
#include "shop/activities/CActivitiesMain.h"
#include "shop/activities/CVipReward.h"
#include "ui/dialogs/CCommonReward.h"

void NetWorker::_msg_Function_RespMonthCardRecv(MessageView message) {
    constexpr TextId kMonthCardReward{40761};
    const auto answer = decode<MSG_RESP_MONTHCARD_RECV>(message);
    player().activities().monthCard.lastClaimTime = static_cast<int32_t>(answer.claimTime);

    auto* activities = existingScreen<CActivitiesMain>();
    if (CJXUpdateLayer* page = activities ? activities->findPage(ActivityPage::MonthCard) : nullptr) {
        page->setUpdate(true, 0);
    }
    showRewards(RewardSource::Vip, kMonthCardReward,
                std::array{T_Reward{RewardType::Diamonds, answer.diamonds}});
    if (auto* home = existingScreen<CTeamDisplay>()) home->setActivitiesTipShow();
    if (activities) activities->setTipShow();
    endWait();
}

void NetWorker::_msg_Function_Resp_CutPeachInfo(MessageView message) {
    const auto answer = decode<MSG_RESP_CUT_PEACH_INFO>(message);
    player().setCutPeachInfo(answer);
    platform().ProgressCutPeachPushNotifications(answer.startHours[0], answer.startMinutes[0],
                                                 answer.startHours[1], answer.startMinutes[1]);
}

void NetWorker::_msg_Function_Resp_EnterCutPeach(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_UpdateCutPeachResult(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_VipRewardInfo(MessageView message) {
    const auto answer = decode<MSG_RESP_VIP_REWARD_INFO>(message);
    player().setVIPInfo(answer);
    if (auto* home = existingScreen<CTeamDisplay>()) home->setActivitiesTipShow();
    const auto* activities = currentScreen<CActivitiesMain>();
    if (activities && activities->getCurrentPage() == ActivityPage::VipReward) {
        if (CVipReward* page = activities->getVipReward()) page->respVipRewardInfo(answer);
    }
    endWait();
}

void NetWorker::_msg_Function_Resp_ObtainVipReward(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_OpenSevAwardRecive(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_ChrageGiftRecive(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_GetChargeWelfare(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_BuyGrowthPlan(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_GrowthPlanInfo(MessageView message) {
    MarketActManager::Instance()->RespGrowthPlanInfo(decode<MSG_RESP_GROWTHPLAN_INFO>(message));
}

void NetWorker::_msg_Function_Resp_ObtainGrowthPlan(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_ActiveState(MessageView message) {
    player().setActiveState(decode<MSG_RESP_ACTIVITIES_STATE>(message));
}

void NetWorker::_msg_Function_Resp_ActivitiesInfo(MessageView message) {
    MarketActManager::Instance()->setActivitiesInfo(decode<MSG_RESP_ACTIVITIES_INFO>(message));
}
