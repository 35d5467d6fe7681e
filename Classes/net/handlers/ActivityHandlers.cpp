#include "net/NetWorker.h"

void NetWorker::_msg_Function_RespMonthCardRecv(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_CutPeachInfo(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_EnterCutPeach(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_UpdateCutPeachResult(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_VipRewardInfo(MessageView) {
    // TODO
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

void NetWorker::_msg_Function_Resp_GrowthPlanInfo(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_ObtainGrowthPlan(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_ActiveState(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_ActivitiesInfo(MessageView) {
    // TODO
}
