#include "heroes/list/CSelAuto.h"

bool CSelAuto::init() {
    return false;  // TODO
}
