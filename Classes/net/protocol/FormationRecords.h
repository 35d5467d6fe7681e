#pragma once

#include "net/protocol/Message.h"
#include "net/protocol/PlayerRecords.h"

// The junior slots and the choice of formation. The fighters are saved by a record of LoginDataRecords.h.

struct [[gnu::packed]] MSG_REQUEST_EXTRA_JUNIOR_FORMATION
    : SequencedRequest<MsgId::RequestExtraJuniorFormation> {
    uint8_t index = 0;
    WireArray<uint32_t, kJuniorSlots> onlyIds;  // 0: empty
};
static_assert(sizeof(MSG_REQUEST_EXTRA_JUNIOR_FORMATION) == 49);

struct [[gnu::packed]] MSG_RESP_EXTRA_JUNIOR_FORMATION : ResultResponse<MsgId::RespExtraJuniorFormation> {};

/// Pushed when another formation has become the current one.
struct [[gnu::packed]] MSG_RESP_CUR_HERO_FORMATION : Response<MsgId::RespCurHeroFormation> {
    static constexpr uint8_t kRefused = 255;

    uint8_t index = 0;
};
static_assert(sizeof(MSG_RESP_CUR_HERO_FORMATION) == 5);
