#include "battle/view/effects/BattleEffects.h"

BattleEffects::BattleEffects(CBattleUI& layer) : m_layer(layer) {
    // TODO
}

void BattleEffects::playByHitEffect(Vec2, Element, HitKind, bool, SkillKind, int) {
    // TODO
}

void BattleEffects::playHitWallEffect(Vec2, int) {
    // TODO
}

void BattleEffects::playHitWeakEffect(Vec2, float) {
    // TODO
}

void BattleEffects::callSpaceEft(Vec2) {
    // TODO
}

void BattleEffects::playHealEffect(Vec2) {
    // TODO
}

void BattleEffects::playPropByHitEffect(PropKind, Vec2, float, int) {
    // TODO
}

void BattleEffects::playPropRemoveEft(PropKind, Vec2, float) {
    // TODO
}

void BattleEffects::callHeroHitConveyAct(uint16_t, Vec2, Vec2, Vec2) {
    // TODO
}

void BattleEffects::resetConveyCount() {
    // TODO
}

void BattleEffects::callBossDead(Vec2) {
    // TODO
}

void BattleEffects::playAppearEffect(Vec2, float, float) {
    // TODO
}

void BattleEffects::playSmogEffect(Vec2, float) {
    // TODO
}

void BattleEffects::callFriendSkillEft(Element, std::optional<Vec2>) {
    // TODO
}

void BattleEffects::playBuffReleaseEft(uint8_t, Vec2) {
    // TODO
}

void BattleEffects::playBombEffect(Vec2, Element, int) {
    // TODO
}

void BattleEffects::playTrackEffect(const SkillLook&, Vec2, Vec2, int) {
    // TODO
}

void BattleEffects::playSpreadEffect(const SkillLook&, Vec2, float) {
    // TODO
}

void BattleEffects::playShockWaveEffect(const SkillLook&, Vec2, std::span<const float>) {
    // TODO
}

void BattleEffects::playLaserEffect(const SkillLook&, Vec2, SkillKind, float, uint16_t) {
    // TODO
}

void BattleEffects::playRayLaserEffect(const SkillLook&, Vec2, float, float, uint16_t) {
    // TODO
}
