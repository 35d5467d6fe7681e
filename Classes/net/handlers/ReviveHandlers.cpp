/*
 * Triggers the revival in the running battle if the result is not 0, and ends the wait regardless.
 */
#include "battle/sim/PveBattle.h"
#include "framework/CGameManager.h"
#include "framework/overlay/WaitId.h"
#include "net/NetWorker.h"
#include "net/protocol/ReviveRecords.h"

void NetWorker::_msg_Function_Hero_Revive(MessageView message) {
    PveBattle* battle = gameManager().getPveBattle();
    if (battle && decode<MSG_RESP_HERO_REVIVE>(message).result != 0) battle->CallHeroRevive();
    endWait();
}
