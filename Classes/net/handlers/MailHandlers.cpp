#include "net/NetWorker.h"

void NetWorker::_msg_Function_RespMailData(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespMailReceive(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespMailMaxIndex(MessageView) {
    // TODO
}
