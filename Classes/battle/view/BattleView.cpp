/*
 * Looks everything up through the game manager on each call, so no pointer is cached.
 */
#include "battle/view/BattleView.h"

#include "battle/sim/PveBattle.h"
#include "framework/CGameManager.h"

PveBattle& pveBattle() {
    return *gameManager().getPveBattle();
}

CBattleUI& battleLayer() {
    return *gameManager().getBattleUI();
}

Hero& attackingHero() {
    // The remainder keeps the index within the hero slots.
    return *pveBattle().GetHero(pveBattle().GetAttackerIdx() % kBattleHeroSlots);
}

void writeBattleRecord(std::string_view line) {
    pveBattle().environment().writeRecord(line);
}
