#pragma once

#include "net/protocol/BattleRecords.h"

// What battles, sweeps and star chests pay.

enum class DropCurrency : uint8_t { None = 0, Gold = 1, Diamonds = 2, FriendshipPoints = 3 };

/// What a killed monster or prop leaves.
struct [[gnu::packed]] MSG_RESP_DUNGEON_OBJECT_DEAD : Response<MsgId::RespDungeonObjectDead> {
    static constexpr std::size_t kMaxItems = 10;

    E_Object_Type objectType = E_Object_Type::None;
    uint32_t objectId = 0;
    DropCurrency currency = DropCurrency::None;
    int32_t amount = 0;
    uint8_t itemCount = 0;
    WireArray<uint16_t, kMaxItems> itemIds{};
    WireArray<uint16_t, kMaxItems> itemAmounts{};
    uint8_t heroCount = 0;
    WireArray<uint16_t, roomFrom<uint16_t>(56)> heroEntries{};

    auto items() const { return counted(itemIds, itemCount); }
    auto heroes() const { return counted(heroEntries, heroCount); }
    std::size_t wireSize() const { return sizeUpTo(heroEntries, heroCount); }
};

constexpr uint8_t kMaxStars = 3;

struct [[gnu::packed]] MSG_RESP_LEAVE_DUNGEON : Response<MsgId::RespLeaveDungeon> {
    static constexpr uint8_t kDefeat = 0;
    static constexpr uint8_t kLeft = 255;

    uint16_t dungeonId = 0;
    uint8_t score = 0;  // one of the two above, or the stars won
    int32_t experience = 0;
    int32_t gold = 0;
    int32_t godJade = 0;
};
static_assert(sizeof(MSG_RESP_LEAVE_DUNGEON) == 19);

/// The answer to a sweep.
struct [[gnu::packed]] MSG_RESP_CLEAN_OUT : Response<MsgId::RespCleanOut> {
    static constexpr std::size_t kMaxDrops = 60;

    uint16_t dungeonId = 0;                    // 0 refused
    WireArray<uint16_t, kMaxDrops> heroIds{};  // 0: none
    WireArray<uint16_t, kMaxDrops> itemIds{};  // an entry for each piece
    Unused<120> unused{};
    int32_t gold = 0;
    int32_t experience = 0;
};
static_assert(sizeof(MSG_RESP_CLEAN_OUT) == 374);

/// The result is the world whose chest was claimed.
using MSG_RESP_DUNGEON_STAR_REWARD = ResultResponse<MsgId::RespDungeonStarReward>;
/// The result is the number of attempts bought.
using MSG_RESP_DUNGEON_BUY = ResultResponse<MsgId::RespDungeonBuy>;
using MSG_RESP_ELITE_BUY = ResultResponse<MsgId::RespEliteBuy>;
