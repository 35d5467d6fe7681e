#include "adventure/tower/CClimbTower.h"

bool CClimbTower::init() {
    return false;  // TODO
}

uint16_t CClimbTower::getDungeonID() const {
    return {};  // TODO
}

int CClimbTower::getSweepFloor() const {
    return {};  // TODO
}

bool CClimbTower::isSweeping() const {
    return {};  // TODO
}

void CClimbTower::setSweep(bool) {
    // TODO
}

void CClimbTower::setFloorRewardPending(bool) {
    // TODO
}

void CClimbTower::refreshPlayTime() {
    // TODO
}

void CClimbTower::sendResetMsg() {
    // TODO
}

void CClimbTower::sentDungeonMsg() {
    // TODO
}
