#include "battle/view/hud/CUniqueSkl.h"

bool CUniqueSkl::init(Node&) {
    // TODO
    return true;
}

void CUniqueSkl::start(const Hero&) {
    // TODO
}

void CUniqueSkl::end() {
    // TODO
}
