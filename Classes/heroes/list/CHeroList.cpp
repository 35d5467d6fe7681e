#include "heroes/list/CHeroList.h"

bool CHeroList::init() {
    return false;  // TODO
}

void CHeroList::setHeroListState(HeroListState) {
    // TODO
}

HeroListState CHeroList::getHeroListState() const {
    return {};  // TODO
}

void CHeroList::changeSceneState(HeroListTab) {
    // TODO
}

void CHeroList::initListInfo() {
    // TODO
}

void CHeroList::delSel() {
    // TODO
}

void CHeroList::addGirdsNum(unsigned, bool) {
    // TODO
}

void CHeroList::refreshHeroPatchView() {
    // TODO
}

void CHeroList::deleteHeroPatchCell() {
    // TODO
}

bool CHeroList::Ispatch(uint16_t) const {
    return {};  // TODO
}

uint16_t CHeroList::getTemplesStone() const {
    return {};  // TODO
}

void CHeroList::sentSellHeroMsg() {
    // TODO
}

void CHeroList::sentIntensifyMsg() {
    // TODO
}

void CHeroList::sendRefingMsg() {
    // TODO
}

void CHeroList::setUpdate(bool, unsigned) {
    // TODO
}

void CHeroList::OnBackBtnClicked() {
    // TODO
}
