#include "home/ranks/FightRankFrame.h"

bool FightRankFrame::init() {
    return false;  // TODO
}
