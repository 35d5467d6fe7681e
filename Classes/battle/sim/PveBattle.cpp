#include "battle/sim/PveBattle.h"

void PveBattle::Init() {
    // TODO
}

void PveBattle::InitDungeonData(const MSG_RESP_ENTER_DUNGEON&) {
    // TODO
}

void PveBattle::InitMonsterData(const MSG_RESP_DUNGEON_INFO&) {
    // TODO
}

void PveBattle::InitPropData(const MSG_RESP_DUNGEON_INFO&) {
    // TODO
}

void PveBattle::Start() {
    // TODO
}

void PveBattle::SetState(uint8_t) {
    // TODO
}

void PveBattle::SetAidPos(uint8_t) {
    // TODO
}

void PveBattle::CallNextBatchEvent() {
    // TODO
}

void PveBattle::Dispose() {
    // TODO
}

uint16_t PveBattle::dungeonId() const {
    return {};  // TODO
}

bool PveBattle::isAutoBattle() const {
    return {};  // TODO
}
