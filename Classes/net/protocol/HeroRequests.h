#pragma once

#include "net/protocol/Message.h"

// What the player asks to have done with heroes.

struct [[gnu::packed]] MSG_REQUEST_UNLOCK_HEROGRID : PlainRequest<MsgId::RequestUnlockHeroGrid> {
    uint8_t slots = 0;
};
static_assert(sizeof(MSG_REQUEST_UNLOCK_HEROGRID) == 5);
