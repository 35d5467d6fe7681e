#include "net/NetWorker.h"

void NetWorker::_msg_Function_Resp_FarmInfo(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_FarmAddFiled(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_FarmFiledUpGrade(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_FarmSow(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_FarmFiledHarvest(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_FarmFiledLVLInfo(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_FarmCropsInfo(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_FarmCropSpeedUp(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_FarmVisitInfo(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_FarmVisitSteal(MessageView) {
    // TODO
}
