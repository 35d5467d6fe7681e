#include "battle/view/result/CBattleDefeat.h"

bool CBattleDefeat::init() {
    return false;  // TODO
}

void CBattleDefeat::refreshDefeatInfo(uint16_t) {
    // TODO
}

void CBattleDefeat::OnSureBtnClicked() {
    // TODO
}
