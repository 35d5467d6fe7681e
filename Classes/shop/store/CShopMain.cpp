#include "shop/store/CShopMain.h"

bool CShopMain::init() {
    return false;  // TODO
}

void CShopMain::ChangeShopTitleState(ShopTab) {
    // TODO
}

void CShopMain::setOpenTab(ShopTab) {
    // TODO
}

void CShopMain::sentTwisted(EggKind) {
    // TODO
}

EggKind CShopMain::getLastEggKind() const {
    return {};  // TODO
}

bool CShopMain::takeFreeDrawFlag() {
    return {};  // TODO
}

void CShopMain::setEggwillOut(int) {
    // TODO
}

void CShopMain::refreshFriendship() {
    // TODO
}

void CShopMain::refreshGodJade() {
    // TODO
}

void CShopMain::sentBuyItemMsg(uint16_t) {
    // TODO
}

void CShopMain::RefreshBuyTimes() {
    // TODO
}

void CShopMain::sendExchangeRequest() {
    // TODO
}
