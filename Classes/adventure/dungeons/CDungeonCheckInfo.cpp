#include "adventure/dungeons/CDungeonCheckInfo.h"

bool CDungeonCheckInfo::init() {
    return false;  // TODO
}

void CDungeonCheckInfo::RefreshDungeon(uint16_t) {
    // TODO
}

uint16_t CDungeonCheckInfo::getDungeonId() const {
    return {};  // TODO
}
