#include "shop/gifts/PublicNumber.h"

bool PublicNumber::init() {
    return false;  // TODO
}
