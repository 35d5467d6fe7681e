#include "adventure/boss/CBossAwardRank.h"

bool CBossAwardRank::init() {
    return false;  // TODO
}

void CBossAwardRank::refreshHarm(int, int) {
    // TODO
}
