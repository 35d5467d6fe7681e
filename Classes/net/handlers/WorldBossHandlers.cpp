#include "net/NetWorker.h"

void NetWorker::_msg_Function_WorldBoss_Info(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_BossDare_Time(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_BossRank_Data(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_BossRanking_Data(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_DeathRanking_Data(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_WorldBoss_ShopInfo(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_WorldBoss_ShopBuy(MessageView) {
    // TODO
}
