#include "net/NetWorker.h"

void NetWorker::_msg_Function_Resp_Online_Reward_Info(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_Obtain_Online_Reward(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_MonthSigningInfo(MessageView) {
    // TODO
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

void NetWorker::_msg_Function_Resp_New_Player_Gift_Info(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_Upload_Questionaire(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_Use_Exchangecode(MessageView) {
    // TODO
}
