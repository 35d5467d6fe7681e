#include "net/NetWorker.h"

void NetWorker::_msg_Function_Resp_BattleRank(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_WorldBossRank(MessageView) {
    // TODO
}
