#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "framework/CGameManager.h"
#include "framework/overlay/WaitId.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "home/settings/CSettingMain.h"
#include "net/NetWorker.h"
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

void finishNewcomerClaim(bool granted) {
    if (!granted) {
        showRefusal(texts::kClaimFailed);
    } else if (auto* gifts = popup<WeekRecive>()) {
        gifts->RestRecive();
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
    if (auto* home = existingScreen<CTeamDisplay>()) {
        home->refreshOnlineRewardInfo(decode<MSG_RESP_OBTAIN_ONLINE_REWARD>(message));
    } else {
        endWait();
    }
}

void NetWorker::_msg_Function_Resp_MonthSigningInfo(MessageView message) {
    player().setMonthSigningInfo(decode<MSG_RESP_MONTHSIGNING_INFO>(message));
    // This is the last answer that the login waits for.
    popups().hide(PopupKind::MessageBox);
    gameManager().runScene(E_Scene_State::Loading);
}

void NetWorker::_msg_Function_Resp_MonSigning(MessageView message) {
    if (auto* calendar = popup<CMonthSignIn>()) calendar->respMonSign(decode<MSG_RESP_MONSIGNING>(message));
    endWait();
}

void NetWorker::_msg_Function_Resp_New_Player_Gift_Login(MessageView message) {
    finishNewcomerClaim(decode<MSG_RESP_NEW_PLAYER_GIFT_LOGIN>(message).granted());
}

void NetWorker::_msg_Function_Resp_New_Player_Gift_Replacement(MessageView message) {
    finishNewcomerClaim(decode<MSG_RESP_NEW_PLAYER_GIFT_REPLACEMENT>(message).granted());
}

void NetWorker::_msg_Function_Resp_New_Player_Gift_Info(MessageView message) {
    const auto answer = decode<MSG_RESP_NEW_PLAYER_GIFT_INFO>(message);
    player().activities().newcomerGift = {answer.startTime, answer.receivedDays};
}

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
    if (auto* entry = popup<PublicNumber>())
        entry->getGiftCallBack(decode<MSG_RESP_USE_EXCHANGECODE>(message));
    endWait();
}
