#include "net/NetWorker.h"

void NetWorker::_msg_Function_RespPlayerDataFlag(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerDataBase(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerDataHero(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerDataFriend(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerDataItem(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerDataHeroGraph(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerDataDungeon(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerDataAchievement(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerDataTask(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerDataFriendGifi(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerDataDailyTask(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerDataAid(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerDataKeepDungeon(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerDataPropsStore(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerDataHeroBase(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerName(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerBaseInfo(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespLastsLoginReward(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespAidPlayer(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespAidGapTime(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespPlayerBaseInfoSingle(MessageView) {
    // TODO
}
