#pragma once

#include "net/protocol/Message.h"

// The climbing tower. Its counters travel as attribute pushes.

constexpr int kSweepSecondsPerFloor = 30;

struct [[gnu::packed]] MSG_REQUEST_BUY_CLIMBTOWER_TIMES : SequencedRequest<MsgId::RequestBuyClimbTowerTimes> {
    uint16_t dungeonId = 0;
    uint8_t purchases = 1;
};
static_assert(sizeof(MSG_REQUEST_BUY_CLIMBTOWER_TIMES) == 11);

using MSG_RESP_BUY_CLIMBTOWER_TIMES = ResultResponse<MsgId::RespBuyClimbTowerTimes>;

/// Resets the tower to its first floor.
using MSG_REQUEST_CLIMBTOWER = SequencedRequest<MsgId::RequestClimbTower>;
using MSG_RESP_CLIMBTOWER = ResultResponse<MsgId::RespClimbTower>;

/// Starts a sweep.
using MSG_REQUEST_RUSH_CLIMBTOWER_DUNGEON = SequencedRequest<MsgId::RequestRushClimbTowerDungeon>;

struct [[gnu::packed]] MSG_RESP_RUSH_CLIMBTOWER_DUNGEON : Response<MsgId::RespRushClimbTowerDungeon> {
    uint8_t result = 0;
    int32_t seconds = 0;

    bool hasStarted() const { return result == 1; }
};
static_assert(sizeof(MSG_RESP_RUSH_CLIMBTOWER_DUNGEON) == 9);

// Both end the sweep, and are followed by a push of the current floor.
using MSG_REQUEST_STOP_RUSH_TOWER_DUNGEON = SequencedRequest<MsgId::RequestStopRushTowerDungeon>;
using MSG_RESP_STOP_RUSH_TOWER_DUNGEON = ResultResponse<MsgId::RespStopRushTowerDungeon>;
using MSG_REQUEST_COMPLETE_RUSH_TOWER_DUNGEON = SequencedRequest<MsgId::RequestCompleteRushTowerDungeon>;
using MSG_RESP_COMPLETE_RUSH_TOWER_DUNGEON = ResultResponse<MsgId::RespCompleteRushTowerDungeon>;

struct [[gnu::packed]] MSG_REQUEST_TOWER_RANK : SequencedRequest<MsgId::RequestTowerRank> {
    uint32_t page = 1;  // unlike the other leaderboards, from 1
};
static_assert(sizeof(MSG_REQUEST_TOWER_RANK) == 12);

struct [[gnu::packed]] MSG_RESP_TOWER_RANK : Response<MsgId::RespTowerRank> {
    static constexpr std::size_t kPageSize = 10;
    static constexpr int kListedRanks = 50;

    uint8_t count = 0;
    uint16_t ownRank = 0;  // 0: not among the listed
    Unused<2> unused1{};
    uint8_t page = 0;
    Unused<3> unused2{};
    uint8_t pageCount = 0;
    Unused<3> unused3{};
    WireArray<int64_t, kPageSize> entries;  // best first

    auto userIds() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};
static_assert(sizeof(MSG_RESP_TOWER_RANK) == 97);
