#pragma once

#include "net/protocol/Message.h"

// What the player asks to have done with heroes.

struct [[gnu::packed]] MSG_REQUEST_UNLOCK_HEROGRID : PlainRequest<MsgId::RequestUnlockHeroGrid> {
    uint8_t slots = 0;
};
static_assert(sizeof(MSG_REQUEST_UNLOCK_HEROGRID) == 5);

struct [[gnu::packed]] MSG_REQUEST_SELL_HERO : SequencedRequest<MsgId::RequestSellHero> {
    uint8_t count = 0;
    WireArray<uint32_t, 20> onlyIds;  // more than the player may pick
};
static_assert(sizeof(MSG_REQUEST_SELL_HERO) == 89);

/// Intensifies the target with the offerings.
struct [[gnu::packed]] MSG_REQUEST_DEVOUR_HERO : PlainRequest<MsgId::RequestDevourHero> {
    uint32_t targetOnlyId = 0;
    uint8_t count = 0;
    WireArray<uint32_t, 6> onlyIds;
    uint8_t autoPicked = 0;
};
static_assert(sizeof(MSG_REQUEST_DEVOUR_HERO) == 34);

/// Refines heroes into god jade.
struct [[gnu::packed]] MSG_REQUEST_SACRIFICE_HERO : SequencedRequest<MsgId::RequestSacrificeHero> {
    Unused<1> reserved;
    uint8_t count = 0;
    WireArray<uint32_t, 5> onlyIds;
};
static_assert(sizeof(MSG_REQUEST_SACRIFICE_HERO) == 30);

/// Composes a hero or an item from its fragments.
struct [[gnu::packed]] MSG_REQUEST_FUSION : SequencedRequest<MsgId::RequestFusion> {
    uint16_t fragmentId = 0;
    uint8_t count = 1;
};
static_assert(sizeof(MSG_REQUEST_FUSION) == 11);
