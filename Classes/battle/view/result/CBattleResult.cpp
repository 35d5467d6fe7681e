#include "battle/view/result/CBattleResult.h"

bool CBattleResult::init() {
    return false;  // TODO
}

void CBattleResult::resetDropNums() {
    // TODO
}

void CBattleResult::addGold(int) {
    // TODO
}

void CBattleResult::addHero(uint16_t) {
    // TODO
}

void CBattleResult::addItem(uint16_t) {
    // TODO
}

void CBattleResult::refreshBattleInfo() {
    // TODO
}

void CBattleResult::refreshCarbonInfo(int, int, int, uint8_t, uint16_t) {
    // TODO
}

void CBattleResult::setEvaluateIcon(uint8_t) {
    // TODO
}

void CBattleResult::setRepeatFactors(uint8_t, uint8_t) {
    // TODO
}

void CBattleResult::setSwept(bool) {
    // TODO
}

void CBattleResult::setOfferFriendship(bool) {
    // TODO
}

void CBattleResult::OnSureBtnClicked() {
    // TODO
}

int CBattleResult::getGoldNum() const {
    // TODO
    return 0;
}

int CBattleResult::getHeroNum() const {
    // TODO
    return 0;
}

int CBattleResult::getItemsNum() const {
    // TODO
    return 0;
}
