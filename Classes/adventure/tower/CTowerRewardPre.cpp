#include "adventure/tower/CTowerRewardPre.h"

bool CTowerRewardPre::init() {
    return false;  // TODO
}
