#include "heroes/detail/CHeroInfo.h"

bool CHeroInfo::init() {
    return false;  // TODO
}

void CHeroInfo::setOpener(HeroInfoOpener) {
    // TODO
}

void CHeroInfo::setBackMode(HeroInfoBackMode) {
    // TODO
}

void CHeroInfo::setShowMode(HeroInfoShowMode) {
    // TODO
}

void CHeroInfo::setPreviousState(MenuState) {
    // TODO
}

void CHeroInfo::showHeroInfoByOnlyId(uint32_t, bool) {
    // TODO
}

void CHeroInfo::showHeroInfoByBaseId(uint32_t, bool) {
    // TODO
}

void CHeroInfo::showHeroInfoByHeroDB(const MSG_PLAYER_BASE_DB&, uint8_t) {
    // TODO
}

void CHeroInfo::showHeroInfoByPlayer(int64_t, uint8_t) {
    // TODO
}

void CHeroInfo::setListFlag(bool) {
    // TODO
}

bool CHeroInfo::isHeroLock(uint32_t) const {
    return {};  // TODO
}
