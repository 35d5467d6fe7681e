#include "shop/achievements/CDailyLog.h"

bool CDailyLog::init() {
    return false;  // TODO
}

void CDailyLog::refreshGetState() {
    // TODO
}
