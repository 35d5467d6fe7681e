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

void HeroRefing::setSecIcon(uint16_t, uint16_t) {
    // TODO
}

void HeroRefing::PlayRefingMature(uint8_t) {
    // TODO
}
