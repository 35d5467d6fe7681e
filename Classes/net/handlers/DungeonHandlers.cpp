#include "data/player/CPlayer.h"
#include "framework/overlay/CStateCenter.h"
#include "home/CMainMenu.h"
#include "net/NetWorker.h"

void NetWorker::_msg_Function_RespEnterDungeon(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespLeaveDungeon(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespDungeonInfo(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespDungeonObjectDead(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespActiveDungeon(MessageView message) {
    player().setActiveInfo(decode<MSG_RESP_DUNGEON_ACTIVE>(message));
    overlay().noteActiveDungeonRefresh();
    player().setActiveTimes();
    if (CMainMenu* menu = mainMenu()) menu->setFightTipShow();
}

void NetWorker::_msg_Function_RespDungeonBuy(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Clean_Out(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Dungeon_Star_Reward(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespWorldDungeonInfo(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Resp_EliteBuy(MessageView) {
    // TODO
}
