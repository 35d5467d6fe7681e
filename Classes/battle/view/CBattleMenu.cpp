#include "battle/view/CBattleMenu.h"

bool CBattleMenu::init() {
    // TODO
    return true;
}

void CBattleMenu::initData() {
    // TODO
}

void CBattleMenu::setRound(uint32_t) {
    // TODO
}

void CBattleMenu::playPlayerRoundEffect() {
    // TODO
}

void CBattleMenu::playMonsterRoundEffect() {
    // TODO
}

void CBattleMenu::refreshAtkSelected() {
    // TODO
}

void CBattleMenu::CloseAutoBattle() {
    // TODO
}

void CBattleMenu::refreshRound(uint8_t, bool) {
    // TODO
}

void CBattleMenu::refreshAllHeroRound() {
    // TODO
}

void CBattleMenu::callRoundsMaxAct() {
    // TODO
}

void CBattleMenu::UseUniqueSkill() {
    // TODO
}

void CBattleMenu::resetHeroIcon(uint8_t) {
    // TODO
}

bool CBattleMenu::isUniqueArmed(uint8_t) const {
    // TODO
    return false;
}

void CBattleMenu::clearUniqueArmed(uint8_t) {
    // TODO
}

void CBattleMenu::UseAidHero() {
    // TODO
}

bool CBattleMenu::isAidInUse() const {
    // TODO
    return false;
}

void CBattleMenu::clearAidInUse() {
    // TODO
}

void CBattleMenu::cancleAidHeroIcon() {
    // TODO
}

void CBattleMenu::setAidHeroBtnShow() {
    // TODO
}

void CBattleMenu::refreshTotalHp() {
    // TODO
}

void CBattleMenu::refreshTotalRedHp() {
    // TODO
}

void CBattleMenu::refreshHeroHp(uint8_t, int, int) {
    // TODO
}

void CBattleMenu::refreshHeroRedHp(uint8_t, int, int) {
    // TODO
}

void CBattleMenu::setHeroHp(int, int) {
    // TODO
}

void CBattleMenu::callHitHeroHeadAction(uint8_t) {
    // TODO
}

void CBattleMenu::setHeroDieBtnState(uint8_t, bool) {
    // TODO
}

void CBattleMenu::setHeroReviveLbVisible(uint8_t) {
    // TODO
}

void CBattleMenu::hideSoloHeroReviveLb(uint8_t) {
    // TODO
}

void CBattleMenu::setBossAttribute(Element) {
    // TODO
}

void CBattleMenu::callBossHpAction() {
    // TODO
}

void CBattleMenu::callBossDieHpAction(BossDeath) {
    // TODO
}

ProgressBar* CBattleMenu::getBossFrontBar() const {
    // TODO
    return nullptr;
}

ProgressBar* CBattleMenu::getBossTrailingBar() const {
    // TODO
    return nullptr;
}
