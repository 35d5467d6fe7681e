#include "adventure/dungeons/CDungeon_Normal.h"

bool CDungeon_Normal::init() {
    return false;  // TODO
}

void CDungeon_Normal::refreshAllStarNum() {
    // TODO
}

void CDungeon_Normal::refreshRewardInfo() {
    // TODO
}

void CDungeon_Normal::refreshDungeonById(uint16_t, uint8_t) {
    // TODO
}

bool CDungeon_Normal::isGuidePending() const {
    return {};  // TODO
}
