/*
 * Carries the player's progress: the full lists at login, then single changes to be merged into
 * them. Achievement values and completed achievements are separate lists, so an id can have a
 * value without being complete. The weekday dungeons come as parallel arrays in which one index
 * describes one dungeon.
 */
#pragma once

#include "net/protocol/Message.h"
#include "net/protocol/PlayerRecords.h"

// Achievements, tasks and the weekday dungeons.

/// The achievement values that mean something to the client. The others only measure their series.
enum class AchievementValue : uint16_t {
    BestCombo = 17,
    QuestionnaireAnswered = 19,
    // Goods id 1 is bit 0 and goods id 5 is bit 4, value 16. The entry's value has 32 bits, so
    // only ids 1 to 32 fit, and an id of 0 would shift by -1, which is undefined.
    GoodsBoughtOnce = 994,  // bit (goods id - 1)
    DrawCounter = 995,
    OpenServerClaims = 1007,
    ElitePlaysBought = 1502,
    WelfareClaimedToday = 1509,
    GrowthPlan = 1510,
    RechargedToday = 1511,
};

struct [[gnu::packed]] AchievementEntry {
    uint16_t id = 0;
    Unused<2> unused{};
    int32_t value = 0;
};
static_assert(sizeof(AchievementEntry) == 8);

struct [[gnu::packed]] MSG_RESP_PLAYER_DATA_ACHIEVEMENT : Response<MsgId::RespPlayerDataAchievement> {
    uint8_t valueCount = 0;
    WireArray<AchievementEntry, 100> valueEntries;
    // Sits at the fixed byte 4 + 1 + 100 * 8 = 805, so all 100 value entries travel even when
    // valueCount is small. Only the completed ids vary the length: three of them end at 806 + 6 =
    // 812.
    uint8_t completedCount = 0;
    WireArray<uint16_t, roomFrom<uint16_t>(806)> completedEntries;

    auto values() const { return counted(valueEntries, valueCount); }
    auto completedIds() const { return counted(completedEntries, completedCount); }
    std::size_t wireSize() const { return sizeUpTo(completedEntries, completedCount); }
};

struct [[gnu::packed]] MSG_RESP_ACHIEVEMENT_COMPLETE : Response<MsgId::RespAchievementComplete> {
    uint16_t achievementId = 0;
};
static_assert(sizeof(MSG_RESP_ACHIEVEMENT_COMPLETE) == 6);

struct [[gnu::packed]] MSG_REQUEST_ACHIEVEMENT_UPDATE : PlainRequest<MsgId::RequestAchievementUpdate> {
    AchievementEntry entry;
};
static_assert(sizeof(MSG_REQUEST_ACHIEVEMENT_UPDATE) == 12);

struct [[gnu::packed]] MSG_RESP_ACHIEVEMENT_UPDATE : Response<MsgId::RespAchievementUpdate> {
    AchievementEntry entry;
};
static_assert(sizeof(MSG_RESP_ACHIEVEMENT_UPDATE) == 12);

struct [[gnu::packed]] MSG_RESP_PLAYER_DATA_DAILY_TASK : Response<MsgId::RespPlayerDataDailyTask> {
    uint8_t refreshesToday = 0;
    uint8_t count = 0;
    WireArray<MSG_DAILYTASK_DB, roomFrom<MSG_DAILYTASK_DB>(6)> entries;

    auto tasks() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

struct [[gnu::packed]] MSG_RESP_UPDATE_TASK : Response<MsgId::RespUpdateTask> {
    uint16_t taskId = 0;
    // Comes without a TaskState, so the state stored from the task list has to be kept when this
    // is applied.
    int32_t value = 0;
};
static_assert(sizeof(MSG_RESP_UPDATE_TASK) == 10);

using MSG_REQUEST_DUNGEON_ACTIVE = SequencedRequest<MsgId::RequestDungeonActive>;

struct [[gnu::packed]] MSG_RESP_DUNGEON_ACTIVE : Response<MsgId::RespDungeonActive> {
    static constexpr std::size_t kMaxDungeons = 40;

    uint8_t count = 0;
    WireArray<uint16_t, kMaxDungeons> dungeonIds;
    // Relative to the moment of the answer, so it must be counted down or turned into a point in
    // time on arrival.
    WireArray<int32_t, kMaxDungeons> secondsUntilClosed;
    WireArray<uint8_t, kMaxDungeons> playsToday;
    WireArray<uint8_t, kMaxDungeons> boughtToday;
    WireArray<WireArray<uint8_t, 7>, kMaxDungeons> weekdays;  // 1 Monday to 7 Sunday
    WireArray<uint8_t, kMaxDungeons> weekdayCounts;

    std::size_t dungeonCount() const { return counted(dungeonIds, count).size(); }
    // The index must be below dungeonCount(), as nothing here checks it. A weekday count of 3 with
    // days 1, 3 and 5 means Monday, Wednesday and Friday.
    auto openDays(std::size_t index) const { return counted(weekdays[index], weekdayCounts[index]); }
};
static_assert(sizeof(MSG_RESP_DUNGEON_ACTIVE) == 645);
