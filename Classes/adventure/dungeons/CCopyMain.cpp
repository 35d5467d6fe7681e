#include "adventure/dungeons/CCopyMain.h"

bool CCopyMain::init() {
    return false;  // TODO
}

void CCopyMain::setCopyType(MapTab) {
    // TODO
}

void CCopyMain::setReselectActive(bool) {
    // TODO
}

void CCopyMain::RefreshEliteNums() {
    // TODO
}

void CCopyMain::RefreshActiveNums() {
    // TODO
}

CopyMap_Normal* CCopyMain::getNormalMap() const {
    return {};  // TODO
}

CopyMap_Elite* CCopyMain::getEliteMap() const {
    return {};  // TODO
}

CopyMap_Active* CCopyMain::getActiveMap() const {
    return {};  // TODO
}
