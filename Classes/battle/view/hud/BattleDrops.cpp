#include "battle/view/hud/BattleDrops.h"

void BattleDrops::onReported(uint32_t, std::vector<T_BattleDrop>) {
    // TODO
}

void BattleDrops::onViewDied(uint32_t) {
    // TODO
}

void BattleDrops::callDropAction(const T_BattleDrop&) {
    // TODO
}
