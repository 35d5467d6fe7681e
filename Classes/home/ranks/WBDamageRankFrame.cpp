#include "home/ranks/WBDamageRankFrame.h"

bool WBDamageRankFrame::init() {
    return false;  // TODO
}
