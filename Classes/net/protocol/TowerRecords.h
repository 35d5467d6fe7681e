#pragma once

#include "net/protocol/Message.h"

// The climbing tower.

struct [[gnu::packed]] MSG_REQUEST_BUY_CLIMBTOWER_TIMES : SequencedRequest<MsgId::RequestBuyClimbTowerTimes> {
    uint16_t dungeonId = 0;
    uint8_t purchases = 1;
};
static_assert(sizeof(MSG_REQUEST_BUY_CLIMBTOWER_TIMES) == 11);

using MSG_REQUEST_COMPLETE_RUSH_TOWER_DUNGEON = SequencedRequest<MsgId::RequestCompleteRushTowerDungeon>;
