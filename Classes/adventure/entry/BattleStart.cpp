/*
 * Marks the battle as started, resets the result popup's drop counts, and gives the battle its
 * monsters and props before Start, which comes last.
 */
#include "adventure/entry/BattleStart.h"

#include "battle/sim/PveBattle.h"
#include "battle/view/result/CBattleResult.h"
#include "data/player/CPlayer.h"
#include "framework/CGameManager.h"
#include "ui/popups/CTipLayerCenter.h"

void startBattle(const MSG_RESP_DUNGEON_INFO& info) {
    player().battle().started = true;
    if (auto* victory = popup<CBattleResult>()) victory->resetDropNums();
    if (PveBattle* battle = gameManager().getPveBattle()) {
        battle->InitMonsterData(info);
        battle->InitPropData(info);
        battle->Start();
    }
}
