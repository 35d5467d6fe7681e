#include "ui/guide/CSpeShield.h"

bool CSpeShield::init() {
    return false;  // TODO
}

void CSpeShield::setLyInfos(Size, Size, Vec2, Vec2, int, int) {
    // TODO
}
