#include "net/NetWorker.h"

void NetWorker::_msg_Function_RespUpdateWait(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespUpdate(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespFriendAdd(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespFriendGift(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerFriendReceiveGift(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerFriendReceiveAllGift(MessageView) {
    // TODO
}
