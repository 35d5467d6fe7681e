#pragma once

#include "net/protocol/Message.h"
#include "net/protocol/PlayerRecords.h"

// The world boss. Its leaderboards are in RankRecords.h.

/// The boss state of an answer that has no world boss to tell of.
constexpr uint8_t kNoWorldBoss = 255;
constexpr int kMaxBossChallenges = 3;

/// The other boss states.
enum class BossPhase : uint8_t { Awaited = 0, Open = 1, Killed = 2, TimeOver = 3 };

struct [[gnu::packed]] T_NextWorldBossDB {
    Unused<2> unused1{};
    int32_t seconds = 0;  // until it comes
    uint8_t weekday = 0;  // 1 Monday to 7 Sunday
    Unused<4> unused2{};
};
static_assert(sizeof(T_NextWorldBossDB) == 11);

struct [[gnu::packed]] T_WorldBossDungeon_DB {
    uint32_t bossId = 0;
    uint16_t dungeonId = 0;
    uint32_t endTime = 0;  // server time
    Unused<5> unused1{};
    T_WorldBossRank_DB rank;  // the player's own
    Unused<4> unused2{};
    uint16_t monsterId = 0;
    Unused<138> unused3{};
    uint32_t tailValue = 0;  // shown by the battle result screens
};
static_assert(sizeof(T_WorldBossDungeon_DB) == 179);

using MSG_REQUEST_WORLDBOSS_INFO = SequencedRequest<MsgId::RequestWorldBossInfo>;

struct [[gnu::packed]] MSG_RESP_WORLDBOSS_INFO : Response<MsgId::RespWorldBossInfo> {
    uint8_t state = 0;
    T_NextWorldBossDB next;
    uint8_t lastPart = 0;
    uint8_t count = 0;
    WireArray<T_WorldBossDungeon_DB, roomFrom<T_WorldBossDungeon_DB>(18)> entries;

    auto bosses() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

/// Buys a challenge.
using MSG_REQUEST_BOSS_DARE_TIME = SequencedRequest<MsgId::RequestBossDareTime>;
using MSG_RESP_BOSS_DARE_TIME = ResultResponse<MsgId::RespBossDareTime>;

/// Pushed after a fight.
struct [[gnu::packed]] MSG_RESP_BOSS_RANK_DATA : Response<MsgId::RespBossRankData> {
    Unused<4> unused{};
    int32_t lastDamage = 0;
    int32_t totalDamage = 0;
};
static_assert(sizeof(MSG_RESP_BOSS_RANK_DATA) == 16);

using MSG_REQUEST_BOSS_RANKING_DATA = SequencedRequest<MsgId::RequestBossRankingData>;

struct [[gnu::packed]] MSG_RESP_BOSS_RANKING_DATA : Response<MsgId::RespBossRankingData> {
    uint8_t result = 0;
    int32_t lastDamageRank = 0;
    int32_t totalDamageRank = 0;

    bool isValid() const { return result == 1; }
};
static_assert(sizeof(MSG_RESP_BOSS_RANKING_DATA) == 13);

/// Pushed when the boss changes its state.
struct [[gnu::packed]] MSG_RESP_DEATH_RANKING_DATA : Response<MsgId::RespDeathRankingData> {
    uint8_t state = 0;
};

using MSG_REQUEST_WORLDBOSS_SHOP_INFO = SequencedRequest<MsgId::RequestWorldBossShopInfo>;

/// The goods, with a list for each of their fields.
struct [[gnu::packed]] MSG_RESP_WORLDBOSS_SHOP_INFO : Response<MsgId::RespWorldBossShopInfo> {
    static constexpr std::size_t kMaxGoods = 30;

    uint8_t count = 0;
    WireArray<uint16_t, kMaxGoods> goodsIds;
    WireArray<uint8_t, kMaxGoods> rewardTypes;
    WireArray<uint16_t, kMaxGoods> rewardIds;
    WireArray<int32_t, kMaxGoods> amounts;
    WireArray<int32_t, kMaxGoods> prices;  // in world-boss coins

    std::size_t goodsCount() const { return counted(prices, count).size(); }
};
static_assert(sizeof(MSG_RESP_WORLDBOSS_SHOP_INFO) == 395);

struct [[gnu::packed]] MSG_REQUEST_WORLDBOSS_SHOP_BUY : SequencedRequest<MsgId::RequestWorldBossShopBuy> {
    uint16_t goodsId = 0;
};
static_assert(sizeof(MSG_REQUEST_WORLDBOSS_SHOP_BUY) == 10);

using MSG_RESP_WORLDBOSS_SHOP_BUY = ResultResponse<MsgId::RespWorldBossShopBuy>;
