#include "battle/view/hud/BattleHud.h"

BattleHud::BattleHud(CBattleUI& layer) : m_layer(layer) {
    // TODO
}

void BattleHud::updateHeroHpUI(uint8_t) {
    // TODO
}

void BattleHud::updateAllHeroHpUI() {
    // TODO
}

void BattleHud::setHeroRestoreHpTip() {
    // TODO
}

void BattleHud::showCaption(TextId) {
    // TODO
}

void BattleHud::updateHeroBuffStateUI(const Creature&, BuffType) {
    // TODO
}

void BattleHud::showCombo(uint16_t) {
    // TODO
}

void BattleHud::hideCombo() {
    // TODO
}

void BattleHud::showFloatDamage(Vec2, float, int, float, float) {
    // TODO
}

void BattleHud::_createStageStartEffect() {
    // TODO
}

void BattleHud::announceNextWave() {
    // TODO
}
