/*
 * Fetches leaderboards page by page, with each player's card and score at the same index of two
 * arrays. Both arrays travel at full length, so only the first count entries of a page hold data.
 */
#pragma once

#include "net/protocol/Message.h"
#include "net/protocol/PlayerRecords.h"

// The leaderboards of fight power and of damage to the world boss.

constexpr std::size_t kRanksPerPage = 10;

// Starts at 1, so a value-initialised kind matches neither board and must be set before the
// request is sent.
enum class BossDamageKind : uint8_t { LastFight = 1, Total = 2 };

struct [[gnu::packed]] MSG_REQUEST_BATTLE_RANK : SequencedRequest<MsgId::RequestBattleRank> {
    int32_t page = 0;
};
static_assert(sizeof(MSG_REQUEST_BATTLE_RANK) == 12);

/// One page of a leaderboard. Pages count from 0.
struct [[gnu::packed]] MSG_RESP_BATTLE_RANK : Response<MsgId::RespBattleRank> {
    uint8_t count = 0;
    // Test for unranked before working out a page. Rank 24 is on page (24 - 1) / 10 = 2.
    int32_t ownRank = 0;  // 0 or -1: unranked
    int32_t page = 0;
    int32_t lastPage = 0;
    WireArray<MSG_PLAYER_BASE_DB, kRanksPerPage> entries;
    WireArray<int32_t, kRanksPerPage> values;  // fight power or damage

    auto players() const { return counted(entries, count); }
};
static_assert(sizeof(MSG_RESP_BATTLE_RANK) == 1647);

struct [[gnu::packed]] MSG_REQUEST_WORLDBOSS_RANK : SequencedRequest<MsgId::RequestWorldBossRank> {
    BossDamageKind kind{};
    int32_t page = 0;
};
static_assert(sizeof(MSG_REQUEST_WORLDBOSS_RANK) == 13);

struct [[gnu::packed]] MSG_RESP_WORLDBOSS_RANK : Response<MsgId::RespWorldBossRank> {
    // This extra byte shifts all later fields by one against MSG_RESP_BATTLE_RANK.
    BossDamageKind kind{};
    uint8_t count = 0;
    int32_t ownRank = 0;
    int32_t page = 0;
    int32_t lastPage = 0;
    WireArray<MSG_PLAYER_BASE_DB, kRanksPerPage> entries;
    WireArray<int32_t, kRanksPerPage> values;

    auto players() const { return counted(entries, count); }
};
static_assert(sizeof(MSG_RESP_WORLDBOSS_RANK) == 1648);
