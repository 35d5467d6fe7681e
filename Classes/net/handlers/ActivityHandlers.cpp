/*
 * Turns the server's answers about activities into player state and, where a page for them exists,
 * into a display update. A typical handler settles its request, decodes the answer, stores the
 * outcome, tells the page and ends the wait indicator. The state is stored whether or not a page
 * has been made, so a claim is kept even when nothing shows it. Settling comes before the check of
 * the result, because a refusal also answers its request.
 */
#include "data/managers/MarketActManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "framework/overlay/WaitId.h"
#include "framework/platform/PlatformManager.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/ActivityClaims.h"
#include "net/protocol/PaymentRecords.h"
#include "shop/activities/CActivitiesMain.h"
#include "shop/activities/CEatPeach.h"
#include "shop/activities/CMonthCard.h"
#include "shop/activities/CVipReward.h"
#include "shop/activities/ChargeGift.h"
#include "shop/activities/ChargeWelfare.h"
#include "shop/activities/GrowthPlan.h"
#include "shop/activities/OpenServerReward.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/kit/Feedback.h"

namespace {

// Null when the activities screen does not exist, and otherwise whatever `findPage` gives, so
// callers test the result before using it.
template <class Page>
Page* existingPage() {
    const auto* activities = existingScreen<CActivitiesMain>();
    return activities ? activities->findPage<Page>() : nullptr;
}

/// Hands an answer to the page that takes it, if that has been made.
template <class Page, class Answer>
void tellPage(void (Page::*receive)(const Answer&), MessageView message) {
    // Without a page the message is not even decoded, so a handler has to store by itself whatever
    // must outlast the page.
    if (Page* page = existingPage<Page>()) (page->*receive)(decode<Answer>(message));
}

void refreshHomeBadge() {
    if (auto* home = existingScreen<CTeamDisplay>()) home->setActivitiesTipShow();
}

// Shifting a 32-bit word by 32 or more is undefined, so bits beyond 31 leave the word as it is.
// For example, bit 3 turns 0b0001 into 0b1001, while bit 32 changes nothing.
void setBit(uint32_t& word, std::size_t bit) {
    if (bit < std::numeric_limits<uint32_t>::digits) word |= 1u << bit;
}

}  // namespace

void NetWorker::_msg_Function_RespMonthCardRecv(MessageView message) {
    constexpr TextId kMonthCardReward{40761};
    const auto answer = decode<MSG_RESP_MONTHCARD_RECV>(message);
    // Stored before the page and badge calls below, which are not handed the new claim time.
    player().activities().monthCard.lastClaimTime = static_cast<int32_t>(answer.claimTime);

    if (auto* page = existingPage<CMonthCard>()) page->setUpdate(true, 0);
    showRewards(RewardSource::Vip, kMonthCardReward,
                std::array{T_Reward{RewardType::Diamonds, answer.diamonds}});
    refreshHomeBadge();
    if (auto* activities = existingScreen<CActivitiesMain>()) activities->setTipShow();
    endWait();
}

void NetWorker::_msg_Function_Resp_CutPeachInfo(MessageView message) {
    const auto answer = decode<MSG_RESP_CUT_PEACH_INFO>(message);
    player().setCutPeachInfo(answer);
    // Two start times go out as hour and minute pairs, index 0 first. An answer with hours 12 and
    // 18 and minutes 0 and 30 passes 12, 0, 18, 30.
    platform().ProgressCutPeachPushNotifications(answer.startHours[0], answer.startMinutes[0],
                                                 answer.startHours[1], answer.startMinutes[1]);
}

void NetWorker::_msg_Function_Resp_EnterCutPeach(MessageView message) {
    // Called only to take the request off those in flight. Left there, it would make `inFlight`
    // report an unanswered request, and a later answer would settle this one instead of its own.
    answered<MSG_REQUEST_ENTER_CUT_PEACH>();
    // Any result but zero marks the day's play as used; the page gets the answer in either case,
    // so it also learns of a refusal.
    if (decode<MSG_RESP_ENTER_CUT_PEACH>(message).result != 0) player().activities().peachPlayed = true;
    tellPage(&CEatPeach::respEnterCutPeach, message);
    endWait();
    refreshHomeBadge();
}

void NetWorker::_msg_Function_Resp_UpdateCutPeachResult(MessageView message) {
    tellPage(&CEatPeach::respUpdateCutPeachResult, message);
    endWait();
}

void NetWorker::_msg_Function_Resp_VipRewardInfo(MessageView message) {
    const auto answer = decode<MSG_RESP_VIP_REWARD_INFO>(message);
    player().setVIPInfo(answer);
    refreshHomeBadge();
    // Stricter than `tellPage`: the answer reaches the page only while the activities screen is
    // current and has this page selected. The player's data is updated regardless.
    const auto* activities = currentScreen<CActivitiesMain>();
    if (activities && activities->getCurrentPage() == ActivityPage::VipReward) {
        if (CVipReward* page = activities->findPage<CVipReward>()) page->respVipRewardInfo(answer);
    }
    endWait();
}

void NetWorker::_msg_Function_Resp_ObtainVipReward(MessageView message) {
    answered<MSG_REQUEST_OBTAIN_VIP_REWARD>();
    if (decode<MSG_RESP_OBTAIN_VIP_REWARD>(message).result != 0)
        player().activities().vipRewardClaimed = true;
    tellPage(&CVipReward::respObtainVipReward, message);
    endWait();
}

// The request names no day: the server claims its today.
void NetWorker::_msg_Function_Resp_OpenSevAwardRecive(MessageView message) {
    answered<MSG_REQUEST_OPEN_SRV_AWRARD_RECEIVE>();
    if (decode<MSG_RESP_OPEN_SRV_AWRARD_RECEIVE>(message).result != 0) {
        // The day is worked out when the answer arrives, as neither message supplies it here. Day
        // 2 sets bit 2, so claims of 0b011 become 0b111; a negative day sets no bit.
        const int64_t day = OpenServerReward::today();
        if (day >= 0) setBit(player().activities().openServerClaims, static_cast<std::size_t>(day));
        if (auto* page = existingPage<OpenServerReward>()) page->RespReciveAward(static_cast<int>(day));
    }
    endWait();
}

// The answer does not name its tier: the request it settles does.
void NetWorker::_msg_Function_Resp_ChrageGiftRecive(MessageView message) {
    const auto asked = answered<MSG_REQUEST_OBTAIN_SUM_CHARGE_GIFT>();
    // With no request to settle, the tier is unknown, so even a granted answer marks nothing and
    // only ends the wait.
    if (decode<MSG_RESP_OBTAIN_SUM_CHARGE_GIFT>(message).result != 0 && asked) {
        MarketActManager& market = *MarketActManager::Instance();
        const auto& tiers = market.GetChargeGiftAward();
        // The claim bit is the tier's position in the list, not its id. With ids 10, 20 and 30, a
        // request for 20 finds position 1, and claims of 0b001 become 0b011. An id missing from
        // the list sets no bit, though the page is still told.
        const auto tier = std::ranges::find(tiers, asked->tierId, &ChargeGiftTier::id);
        if (tier != tiers.end()) {
            uint32_t claims = market.getChargeGiftClaims();
            setBit(claims, static_cast<std::size_t>(tier - tiers.begin()));
            market.setChargeGiftClaims(claims);
        }
        if (auto* page = existingPage<ChargeGift>()) page->RespReciveAward(asked->tierId);
    }
    endWait();
}

void NetWorker::_msg_Function_Resp_GetChargeWelfare(MessageView message) {
    answered<MSG_REQUEST_OBTAIN_CHARGE_WELFARE>();
    if (decode<MSG_RESP_OBTAIN_CHARGE_WELFARE>(message).result != 0) {
        player().activities().welfareClaimedToday = true;
        if (auto* page = existingPage<ChargeWelfare>()) page->RespReciveAward();
    }
    endWait();
}

void NetWorker::_msg_Function_Resp_BuyGrowthPlan(MessageView message) {
    if (decode<MSG_RESP_BUY_GROWTHPLAN>(message).result != 0) {
        // Replaces the whole word, including any claim bits in it. Later claims add their bits to
        // this same word in `_msg_Function_Resp_ObtainGrowthPlan`.
        player().activities().growthPlan = kGrowthPlanBought;
        if (auto* page = existingPage<GrowthPlan>()) page->RefreshReciveBtn();
        showMessage(texts::kPurchaseDone);
    }
    endWait();
}

void NetWorker::_msg_Function_Resp_GrowthPlanInfo(MessageView message) {
    MarketActManager::Instance()->RespGrowthPlanInfo(decode<MSG_RESP_GROWTHPLAN_INFO>(message));
}

// The answer does not name its step: the request it settles does.
void NetWorker::_msg_Function_Resp_ObtainGrowthPlan(MessageView message) {
    const auto asked = answered<MSG_REQUEST_OBTAIN_GROWTHPLAN>();
    if (decode<MSG_RESP_OBTAIN_GROWTHPLAN>(message).result != 0 && asked) {
        // `claimBit` is a bit number, not a mask: 4 adds the value 16 to the word and keeps the
        // bits already set.
        setBit(player().activities().growthPlan, asked->claimBit);
        if (auto* page = existingPage<GrowthPlan>()) page->RespReciveAward(asked->claimBit);
    }
    endWait();
}

void NetWorker::_msg_Function_Resp_ActiveState(MessageView message) {
    player().setActiveState(decode<MSG_RESP_ACTIVITIES_STATE>(message));
}

void NetWorker::_msg_Function_Resp_ActivitiesInfo(MessageView message) {
    MarketActManager::Instance()->setActivitiesInfo(decode<MSG_RESP_ACTIVITIES_INFO>(message));
}
