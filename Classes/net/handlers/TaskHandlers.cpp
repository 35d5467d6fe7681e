#include "net/NetWorker.h"

void NetWorker::_msg_Function_RespAchievementComplete(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerDataAchievementUpdate(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespAcceptTask(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespCompleteTask(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespRefreshDailyTask(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespUpdateTask(MessageView) {
    // TODO
}
