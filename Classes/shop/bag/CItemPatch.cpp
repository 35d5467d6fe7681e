#include "shop/bag/CItemPatch.h"

bool CItemPatch::init() {
    return false;  // TODO
}

void CItemPatch::refreshItemPatchView() {
    // TODO
}

void CItemPatch::deleteItemPatchCell() {
    // TODO
}
