#include "adventure/boss/CWorld_Boss.h"

bool CWorld_Boss::init() {
    return false;  // TODO
}

bool CWorld_Boss::isAwaitingNextBoss() const {
    return {};  // TODO
}

uint16_t CWorld_Boss::getBossDungeonId() const {
    return {};  // TODO
}

int32_t CWorld_Boss::getRecordTailValue() const {
    return {};  // TODO
}

void CWorld_Boss::setBossState(uint8_t) {
    // TODO
}

void CWorld_Boss::refreshHarm(int, int) {
    // TODO
}

void CWorld_Boss::RefreshBossNums() {
    // TODO
}

void CWorld_Boss::RefreshBossTime() {
    // TODO
}

void CWorld_Boss::setRecordTailValue(uint32_t) {
    // TODO
}

void CWorld_Boss::setListReceived() {
    // TODO
}

void CWorld_Boss::getWroldBossListData(const MSG_RESP_WORLDBOSS_INFO&) {
    // TODO
}

void CWorld_Boss::setNextBossInfo(const T_NextWorldBossDB&) {
    // TODO
}

void CWorld_Boss::setEndTime(uint32_t) {
    // TODO
}

void CWorld_Boss::updateBossState(uint8_t) {
    // TODO
}

uint32_t CWorld_Boss::getBossId() const {
    return 0;  // TODO
}
