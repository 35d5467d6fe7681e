#include "shop/activities/CActivitiesMain.h"

bool CActivitiesMain::init() {
    return false;  // TODO
}

void CActivitiesMain::setContentShow(ActivityPage) {
    // TODO
}

ActivityPage CActivitiesMain::getCurrentPage() const {
    return {};  // TODO
}

CJXUpdateLayer* CActivitiesMain::findPage(ActivityPage) const {
    return {};  // TODO
}

CEatPeach* CActivitiesMain::getEatPeach() const {
    return {};  // TODO
}

CVipReward* CActivitiesMain::getVipReward() const {
    return {};  // TODO
}

void CActivitiesMain::setTipShow() {
    // TODO
}
