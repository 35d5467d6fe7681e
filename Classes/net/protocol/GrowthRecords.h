#pragma once

#include "net/protocol/Message.h"

// Evolving and advancing a hero.

struct [[gnu::packed]] MSG_REQUEST_EVOLUTION_HERO : PlainRequest<MsgId::RequestEvolutionHero> {
    uint32_t onlyId = 0;
};
static_assert(sizeof(MSG_REQUEST_EVOLUTION_HERO) == 8);

struct [[gnu::packed]] MSG_REQUEST_ADVANCE_HERO : SequencedRequest<MsgId::RequestAdvanceHero> {
    uint32_t targetOnlyId = 0;
    uint32_t duplicateOnlyId = 0;  // 0: none
};
static_assert(sizeof(MSG_REQUEST_ADVANCE_HERO) == 16);

struct [[gnu::packed]] MSG_RESP_ADVANCE_HERO : Response<MsgId::RespAdvanceHero> {
    static constexpr uint8_t kAdvanced = 1;

    uint8_t result = 0;
    uint8_t stars = 0;
    uint8_t stage = 0;
};
static_assert(sizeof(MSG_RESP_ADVANCE_HERO) == 7);
