#include "shop/recharge/GameVip.h"

bool GameVip::init() {
    return false;  // TODO
}
