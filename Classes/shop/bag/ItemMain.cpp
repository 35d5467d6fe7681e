#include "shop/bag/ItemMain.h"

bool ItemMain::init() {
    return false;  // TODO
}

void ItemMain::RefreshItemNum(uint16_t, uint16_t) {
    // TODO
}

void ItemMain::RefreshItemBagNum(uint16_t) {
    // TODO
}

CItemPatch* ItemMain::getItemPatch() const {
    return {};  // TODO
}
