/*
 * Applies the answers about online rewards, monthly signing, newcomer gifts, the questionnaire and
 * exchange codes. Where an answer lacks a detail, it is taken from the pending request or worked
 * out from stored state. Player data is updated whether or not a screen exists, and screens are
 * refreshed only if they can be found.
 */
#include <bit>

#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "framework/CGameManager.h"
#include "framework/overlay/WaitId.h"
#include "framework/util/TimeUtil.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "home/settings/CSettingMain.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/GiftRecords.h"
#include "shop/gifts/CMonthSignIn.h"
#include "shop/gifts/GameQuestion.h"
#include "shop/gifts/PublicNumber.h"
#include "shop/gifts/WeekRecive.h"
#include "ui/kit/Feedback.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kThanksForAnswers{40753};
constexpr TextId kAlreadyAnswered{40739};

/// The answer does not name its day: the request it settles does.
template <class Request>
void finishNewcomerClaim(bool granted) {
    // Taken before the result is examined, so that a refused claim uses up its request too and
    // cannot be matched with a later answer.
    const auto asked = answered<Request>();
    if (!granted) {
        showRefusal(texts::kClaimFailed);
    } else if (asked && asked->day >= 1 && asked->day <= NewcomerGiftProgress::kDays) {
        // Day 1 is bit 0, so day 3 sets 1u << 2, which is 4. The range check above keeps day 0
        // from giving a negative shift.
        player().activities().newcomerGift.receivedDays |= 1u << (asked->day - 1);
        if (auto* gifts = popup<WeekRecive>()) gifts->RestRecive(asked->day);
    }
    endWait();
}

}  // namespace

void NetWorker::_msg_Function_Resp_Online_Reward_Info(MessageView message) {
    if (auto* home = existingScreen<CTeamDisplay>()) {
        home->initOnlineRewardInfo(decode<MSG_RESP_ONLINE_REWARD_INFO>(message));
    }
}

void NetWorker::_msg_Function_Resp_Obtain_Online_Reward(MessageView message) {
    // With a home screen the wait is not ended here, only in the other branch, where nobody else
    // would receive the answer.
    if (auto* home = existingScreen<CTeamDisplay>()) {
        home->refreshOnlineRewardInfo(decode<MSG_RESP_OBTAIN_ONLINE_REWARD>(message));
    } else {
        endWait();
    }
}

void NetWorker::_msg_Function_Resp_MonthSigningInfo(MessageView message) {
    // Stored before the scene changes, so that the calendar is in place when Loading starts.
    player().setMonthSigningInfo(decode<MSG_RESP_MONTHSIGNING_INFO>(message));
    // This is the last answer that the login waits for.
    popups().hide(PopupKind::MessageBox);
    gameManager().runScene(E_Scene_State::Loading);
}

// The server signs the first day that is not signed yet, today.
void NetWorker::_msg_Function_Resp_MonSigning(MessageView message) {
    answered<MSG_REQUEST_MONSIGNING>();
    const auto answer = decode<MSG_RESP_MONSIGNING>(message);
    if (answer.result == MSG_RESP_MONSIGNING::kSigned) {
        MSG_RESP_MONTHSIGNING_INFO calendar = player().getMonthSigningInfo();
        // Days are signed from the lowest bit up without gaps, so the number of set bits is also
        // the index of the next one. Three signed days are 0b0111; bit 3 is then set, giving
        // 0b1111.
        const int signedDays = std::popcount(uint32_t{calendar.signedDays});
        // With all 32 bits set the shift would be by 32, which is undefined for a 32-bit value.
        if (signedDays < std::numeric_limits<uint32_t>::digits)
            calendar.signedDays = calendar.signedDays | 1u << signedDays;
        calendar.lastSignTime = static_cast<uint32_t>(GetCurTime());
        player().setMonthSigningInfo(calendar);
    }
    // The popup gets refusals as well, and after a success it finds the calendar already updated.
    if (auto* signIn = popup<CMonthSignIn>()) signIn->respMonSign(answer);
    endWait();
}

void NetWorker::_msg_Function_Resp_New_Player_Gift_Login(MessageView message) {
    finishNewcomerClaim<MSG_REQUEST_NEW_PLAYER_GIFT_LOGIN>(
        decode<MSG_RESP_NEW_PLAYER_GIFT_LOGIN>(message).granted());
}

void NetWorker::_msg_Function_Resp_New_Player_Gift_Replacement(MessageView message) {
    finishNewcomerClaim<MSG_REQUEST_NEW_PLAYER_GIFT_REPLACEMENT>(
        decode<MSG_RESP_NEW_PLAYER_GIFT_REPLACEMENT>(message).granted());
}

void NetWorker::_msg_Function_Resp_New_Player_Gift_Info(MessageView message) {
    const auto answer = decode<MSG_RESP_NEW_PLAYER_GIFT_INFO>(message);
    // Replaces the progress as a whole, including days that finishNewcomerClaim() marked locally.
    player().activities().newcomerGift = {answer.startTime, answer.receivedDays};
}

// A result that is neither Accepted nor Refused shows no tip and just ends the wait.
void NetWorker::_msg_Function_Resp_Upload_Questionaire(MessageView message) {
    const QuestionnaireResult result = decode<MSG_RESP_UPLOAD_QUESTIONAIRE>(message).result;
    if (result == QuestionnaireResult::Accepted) {
        logInfo("===========UPLOAD_QUESTIONNAIRE success");
        if (auto* questionnaire = popup<GameQuestion>()) questionnaire->CloseThis();
        if (auto* settings = existingScreen<CSettingMain>()) settings->closeQuetionBtn();
        showScreenTip(kThanksForAnswers);
    } else if (result == QuestionnaireResult::Refused) {
        showScreenTip(kAlreadyAnswered);
    }
    endWait();
}

void NetWorker::_msg_Function_Resp_Use_Exchangecode(MessageView message) {
    // Without the popup the answer is not even decoded, but the wait still ends.
    if (auto* entry = popup<PublicNumber>())
        entry->getGiftCallBack(decode<MSG_RESP_USE_EXCHANGECODE>(message));
    endWait();
}
