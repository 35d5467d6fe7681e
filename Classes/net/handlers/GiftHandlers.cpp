#include "data/player/CPlayer.h"
#include "framework/CGameManager.h"
#include "framework/overlay/WaitId.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "net/NetWorker.h"
#include "ui/popups/CTipLayerCenter.h"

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

void NetWorker::_msg_Function_Resp_MonSigning(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_New_Player_Gift_Login(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_New_Player_Gift_Replacement(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_New_Player_Gift_Info(MessageView message) {
    const auto answer = decode<MSG_RESP_NEW_PLAYER_GIFT_INFO>(message);
    player().activities().newcomerGift = {answer.startTime, answer.receivedDays};
}

void NetWorker::_msg_Function_Resp_Upload_Questionaire(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_Use_Exchangecode(MessageView) {
    // TODO
}
