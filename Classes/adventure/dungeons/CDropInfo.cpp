#include "adventure/dungeons/CDropInfo.h"

bool CDropInfo::init() {
    return false;  // TODO
}

void CDropInfo::setDungeonId(uint16_t) {
    // TODO
}

uint16_t CDropInfo::getDungeonId() const {
    return {};  // TODO
}
