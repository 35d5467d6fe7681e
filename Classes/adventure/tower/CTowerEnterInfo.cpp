#include "adventure/tower/CTowerEnterInfo.h"

bool CTowerEnterInfo::init() {
    return false;  // TODO
}
