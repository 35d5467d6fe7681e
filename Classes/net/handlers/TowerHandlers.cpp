#include "net/NetWorker.h"

void NetWorker::_msg_Function_RespBuyClimbTowerTimes(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespClimbTower(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespRushClimbTowerDungeon(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespTowerRank(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespStopRushTowerDungeon(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespCompleteRushTowerDungeon(MessageView) {
    // TODO
}
