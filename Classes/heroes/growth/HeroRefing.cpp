#include "heroes/growth/HeroRefing.h"

bool HeroRefing::init() {
    return false;  // TODO
}

void HeroRefing::returnToMysteryShop() {
    // TODO
}

void HeroRefing::refreshGodJade() {
    // TODO
}
