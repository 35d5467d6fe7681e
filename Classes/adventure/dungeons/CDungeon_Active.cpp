#include "adventure/dungeons/CDungeon_Active.h"

bool CDungeon_Active::init() {
    return false;  // TODO
}

void CDungeon_Active::setSelWouldID(uint16_t) {
    // TODO
}
