#include "net/NetWorker.h"

void NetWorker::_msg_Function_RespRandom(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespEvolutionHero(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespFormationHero(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespAddHeroGraph(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespSellHero(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespDevourHero(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespUnlockHeroGrid(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespCurHeroFormation(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_RespUpdateHero(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Advance_Hero(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Sacrifice_Hero(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Foster_Hero(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Foster_Sure(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Fetter_Formation(MessageView) {
    // TODO
}

void NetWorker::_msg_Function_Fusion(MessageView) {
    // TODO
}
