#include "battle/view/CBattleUI.h"

bool CBattleUI::init() {
    return false;  // TODO
}

CBattleMenu* CBattleUI::getBattleMenu() const {
    return {};  // TODO
}

void CBattleUI::StartAutoBattle() {
    // TODO
}

void CBattleUI::setNextBatchBtnVisible(bool) {
    // TODO
}

void CBattleUI::sendHeroReviveMsg(uint8_t) {
    // TODO
}

uint8_t CBattleUI::getReviveSlot() const {
    return {};  // TODO
}

void CBattleUI::callDropAction(Vec2, int, uint16_t, int, uint16_t) {
    // TODO
}

bool CBattleUI::getMonsterDieID(uint32_t) {
    return {};  // TODO
}

void CBattleUI::insertBattleDrop(uint32_t, const std::vector<T_BattleDrop>&) {
    // TODO
}

Sprite* CBattleUI::getAimArrow() const {
    return {};  // TODO
}
