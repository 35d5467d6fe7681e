#include "home/settings/CSettingMain.h"

bool CSettingMain::init() {
    return false;  // TODO
}

void CSettingMain::closeQuetionBtn() {
    // TODO
}
