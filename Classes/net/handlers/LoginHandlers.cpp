#include "net/NetWorker.h"

void NetWorker::_msg_Function_RespDeviceLogin(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_Login_QZ(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_Mid_Login_QZ(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespEnterGameError(MessageView) {
    // TODO
}
