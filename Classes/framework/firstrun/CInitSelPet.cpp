#include "framework/firstrun/CInitSelPet.h"

bool CInitSelPet::init() {
    return false;  // TODO
}

uint8_t CInitSelPet::getCurrentPetIndex() const {
    return {};  // TODO
}
