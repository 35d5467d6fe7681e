#include "adventure/boss/CBossHarmRank.h"

bool CBossHarmRank::init() {
    return false;  // TODO
}
