#pragma once

#include "net/protocol/Message.h"
#include "net/protocol/PlayerRecords.h"

// Entering, resuming and sweeping battles, claiming star chests and buying attempts.

/// The tutorial dungeon, which a new player enters before the main menu.
constexpr uint16_t kFirstDungeonId = 1;

struct [[gnu::packed]] MSG_REQUEST_ENTER_DUNGEON : PlainRequest<MsgId::RequestEnterDungeon> {
    uint16_t baseID = 0;
    uint8_t replacepos = kNoAidPosition;  // the formation slot that the aid hero takes
    int64_t AssUseID = 0;                 // the aid hero's owner
};
static_assert(sizeof(MSG_REQUEST_ENTER_DUNGEON) == 15);

struct [[gnu::packed]] MSG_REQUEST_ENTER_WORLDBOSS : PlainRequest<MsgId::RequestEnterWorldBoss> {
    uint16_t baseID = 0;
    uint32_t worldBossId = 0;
    uint8_t replacepos = kNoAidPosition;
    int64_t AssUseID = 0;
};
static_assert(sizeof(MSG_REQUEST_ENTER_WORLDBOSS) == 19);

struct [[gnu::packed]] MSG_REQUEST_DUNGEON_INFO : SequencedRequest<MsgId::RequestDungeonInfo> {
    uint16_t dungeonId = 0;
};
static_assert(sizeof(MSG_REQUEST_DUNGEON_INFO) == 10);

struct [[gnu::packed]] MSG_REQUEST_WORLD_DUNGEON_INFO : SequencedRequest<MsgId::RequestWorldDungeonInfo> {
    uint32_t worldBossId = 0;
};
static_assert(sizeof(MSG_REQUEST_WORLD_DUNGEON_INFO) == 12);

/// Sweeps a stage: its rewards without its battle.
struct [[gnu::packed]] MSG_REQUEST_CLEAN_OUT : SequencedRequest<MsgId::RequestCleanOut> {
    uint16_t dungeonId = 0;
};
static_assert(sizeof(MSG_REQUEST_CLEAN_OUT) == 10);

/// Claims a world's next star chest.
struct [[gnu::packed]] MSG_REQUEST_DUNGEON_STAR_REWARD : SequencedRequest<MsgId::RequestDungeonStarReward> {
    uint8_t worldId = 0;
};
static_assert(sizeof(MSG_REQUEST_DUNGEON_STAR_REWARD) == 9);

using MSG_REQUEST_KEEP_DUNGEON = SequencedRequest<MsgId::RequestKeepDungeon>;
using MSG_REQUEST_DEL_REC_DUNGEON = SequencedRequest<MsgId::RequestDelRecDungeon>;

struct [[gnu::packed]] MSG_REQUEST_DUNGEON_BUY : SequencedRequest<MsgId::RequestDungeonBuy> {
    uint16_t dungeonId = 0;
    uint8_t purchases = 1;
};
static_assert(sizeof(MSG_REQUEST_DUNGEON_BUY) == 11);

struct [[gnu::packed]] MSG_REQUEST_ELITE_BUY : SequencedRequest<MsgId::RequestEliteBuy> {
    uint8_t purchases = 1;
};
static_assert(sizeof(MSG_REQUEST_ELITE_BUY) == 9);
