#include "adventure/dungeons/CopyMap_Active.h"

bool CopyMap_Active::init() {
    return false;  // TODO
}

void CopyMap_Active::getCopyActiveinfo(const MSG_RESP_DUNGEON_ACTIVE&) {
    // TODO
}

uint8_t CopyMap_Active::getDungeonPlayTimes(uint16_t) const {
    return {};  // TODO
}

uint8_t CopyMap_Active::getDungeonBuyTimes(uint16_t) const {
    return {};  // TODO
}

void CopyMap_Active::setDungeonPlayTimes(uint16_t, uint8_t) {
    // TODO
}

void CopyMap_Active::setDungeonBuyTimes(uint16_t, uint8_t) {
    // TODO
}

int CopyMap_Active::getAttemptsLeft() const {
    return 0;  // TODO
}
