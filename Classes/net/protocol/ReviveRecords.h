#pragma once

#include "net/protocol/Message.h"

// Buying a fallen hero back into the battle.

struct [[gnu::packed]] MSG_REQUEST_HERO_REVIVE : SequencedRequest<MsgId::RequestHeroRevive> {
    uint32_t heroId = 0;
    Unused<4> reserved{};
    uint8_t paidInGold = 0;     // between waves; in diamonds during the player's turn
    uint8_t revivesBought = 0;  // so far in this battle, in that currency
};
static_assert(sizeof(MSG_REQUEST_HERO_REVIVE) == 18);

/// A result of 0 refuses.
using MSG_RESP_HERO_REVIVE = ResultResponse<MsgId::RespHeroRevive>;
