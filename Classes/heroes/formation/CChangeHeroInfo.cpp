#include "heroes/formation/CChangeHeroInfo.h"

bool CChangeHeroInfo::init() {
    return false;  // TODO
}
