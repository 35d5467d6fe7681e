#include "net/NetWorker.h"

void NetWorker::_msg_Function_Resp_Send_Notice(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_Announcement(MessageView) {
    // TODO
}
