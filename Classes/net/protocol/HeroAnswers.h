#pragma once

#include "net/protocol/Message.h"
#include "net/protocol/PlayerRecords.h"

// The answers that change the owned heroes.

/// A summon draw.
struct [[gnu::packed]] MSG_RESP_RANDOM : Response<MsgId::RespRandom> {
    static constexpr std::size_t kMaxResults = 10;

    uint8_t count = 0;  // 0: refused
    int32_t freeDrawSeconds = 0;
    uint8_t drawsUntilGuaranteed = 0;
    WireArray<EggContent, kMaxResults> kinds;
    WireArray<uint8_t, kMaxResults> amounts;
    WireArray<uint16_t, kMaxResults> ids;
    WireArray<uint32_t, kMaxResults> heroOnlyIds;

    std::size_t resultCount() const { return counted(ids, count).size(); }
    T_EggInfo result(std::size_t index) const { return {ids[index], kinds[index], amounts[index]}; }
};
static_assert(sizeof(MSG_RESP_RANDOM) == 90);

template <MsgId Id>
struct [[gnu::packed]] HeroResponse : Response<Id> {
    MSG_HERO_DB hero;  // unique id 0: refused
};
using MSG_RESP_EVOLUTION_HERO = HeroResponse<MsgId::RespEvolutionHero>;
using MSG_RESP_UPDATE_HERO = HeroResponse<MsgId::RespUpdateHero>;
static_assert(sizeof(MSG_RESP_UPDATE_HERO) == 27);

/// The heroes that the player gave up. An id of 0 stands for one that the server would not take.
template <MsgId Id>
struct [[gnu::packed]] HeroesGoneResponse : Response<Id> {
    uint8_t count = 0;
    WireArray<uint32_t, roomFrom<uint32_t>(5)> entries;

    auto onlyIds() const { return this->counted(entries, count); }
    std::size_t wireSize() const { return this->sizeUpTo(entries, count); }
};
using MSG_RESP_SELL_HERO = HeroesGoneResponse<MsgId::RespSellHero>;
using MSG_RESP_SACRIFICE_HERO = HeroesGoneResponse<MsgId::RespSacrificeHero>;

/// An intensified hero and the heroes it consumed.
struct [[gnu::packed]] MSG_RESP_DEVOUR_HERO : Response<MsgId::RespDevourHero> {
    uint32_t targetOnlyId = 0;  // 0: refused
    uint8_t level = 0;
    uint8_t count = 0;
    uint32_t exp = 0;
    WireArray<uint32_t, roomFrom<uint32_t>(14)> entries;

    auto consumed() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

struct [[gnu::packed]] MSG_RESP_UNLOCK_HEROGRID : Response<MsgId::RespUnlockHeroGrid> {
    uint8_t gridsAdded = 0;  // 0: refused
};
static_assert(sizeof(MSG_RESP_UNLOCK_HEROGRID) == 5);

struct [[gnu::packed]] MSG_RESP_FUSION : Response<MsgId::RespFusion> {
    uint16_t fragmentId = 0;  // 0: refused
};
static_assert(sizeof(MSG_RESP_FUSION) == 6);
