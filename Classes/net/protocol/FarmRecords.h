#pragma once

#include "data/tables/rows/Reward.h"
#include "net/protocol/Message.h"

// The farm. A crop is known by the item id of its seed.

constexpr std::size_t kMaxFarmFields = 20;

struct [[gnu::packed]] MSG_FARM_DB {
    uint16_t fieldId = 0;  // from 1
    uint8_t level = 0;
    Unused<4> unused{};
    uint16_t cropId = 0;  // 0: nothing sown
    uint32_t secondsToRipe = 0;
    uint8_t stealable = 0;  // 1 on a friend's farm: the crop can be stolen
};
static_assert(sizeof(MSG_FARM_DB) == 14);

template <MsgId Id>
struct [[gnu::packed]] FieldRequest : SequencedRequest<Id> {
    uint16_t fieldId = 0;
};

using MSG_REQUEST_FARM_INFO = SequencedRequest<MsgId::RequestFarmInfo>;

// The farm screen shows kMaxFarmFields; the lists keep as many as a message holds.
struct [[gnu::packed]] MSG_RESP_FARM_INFO : Response<MsgId::RespFarmInfo> {
    uint8_t count = 0;
    WireArray<MSG_FARM_DB, roomFrom<MSG_FARM_DB>(5)> entries;

    auto fields() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

using MSG_REQUEST_FARM_FIELD_ADD = SequencedRequest<MsgId::RequestFarmFieldAdd>;
using MSG_REQUEST_FARM_FIELD_UPGRADE = FieldRequest<MsgId::RequestFarmFieldUpgrade>;
static_assert(sizeof(MSG_REQUEST_FARM_FIELD_UPGRADE) == 10);
using MSG_RESP_FARM_FIELD_ADD = Response<MsgId::RespFarmFieldAdd>;
using MSG_RESP_FARM_FIELD_UPGRADE = Response<MsgId::RespFarmFieldUpgrade>;

struct [[gnu::packed]] MSG_REQUEST_FARM_FIELD_SOW : SequencedRequest<MsgId::RequestFarmFieldSow> {
    uint16_t fieldId = 0;
    uint16_t cropId = 0;
};
static_assert(sizeof(MSG_REQUEST_FARM_FIELD_SOW) == 12);

struct [[gnu::packed]] MSG_RESP_FARM_FIELD_SOW : Response<MsgId::RespFarmFieldSow> {
    uint16_t fieldId = 0;
    uint16_t cropId = 0;
    Unused<2> unused{};
    uint16_t pictureId = 0;
    uint32_t secondsToRipe = 0;
};
static_assert(sizeof(MSG_RESP_FARM_FIELD_SOW) == 16);

using MSG_REQUEST_FARM_FIELD_HARVEST = FieldRequest<MsgId::RequestFarmFieldHarvest>;

struct [[gnu::packed]] MSG_RESP_FARM_FIELD_HARVEST : Response<MsgId::RespFarmFieldHarvest> {
    uint16_t fieldId = 0;
    RewardType rewardType{};
    int32_t amount = 0;
};
static_assert(sizeof(MSG_RESP_FARM_FIELD_HARVEST) == 11);

using MSG_REQUEST_FARM_FIELD_LVL_INFO = SequencedRequest<MsgId::RequestFarmFieldLvlInfo>;

/// The table of field levels, a list for each column. Only the server knows what the values mean.
struct [[gnu::packed]] MSG_RESP_FARM_FIELD_LVL_INFO : Response<MsgId::RespFarmFieldLvlInfo> {
    static constexpr std::size_t kMaxLevels = 20;

    uint8_t count = 0;
    WireArray<uint8_t, kMaxLevels> levels;
    WireArray<WireArray<int32_t, kMaxLevels>, 3> firstValues;
    WireArray<uint8_t, kMaxLevels> smallValues;
    WireArray<int32_t, kMaxLevels> lastValues;
};
static_assert(sizeof(MSG_RESP_FARM_FIELD_LVL_INFO) == 365);

struct [[gnu::packed]] MSG_REQUEST_FARM_CROP_INFO : SequencedRequest<MsgId::RequestFarmCropInfo> {
    uint16_t cropId = 0;
};
static_assert(sizeof(MSG_REQUEST_FARM_CROP_INFO) == 10);

struct [[gnu::packed]] MSG_RESP_FARM_CROP_INFO : Response<MsgId::RespFarmCropInfo> {
    uint16_t cropId = 0;
    Unused<4> unused1{};
    uint16_t pictureId = 0;
    Unused<7> unused2{};
    uint32_t secondsToRipe = 0;
};
static_assert(sizeof(MSG_RESP_FARM_CROP_INFO) == 23);

using MSG_REQUEST_FARM_CROP_SPEEDUP = FieldRequest<MsgId::RequestFarmCropSpeedUp>;

struct [[gnu::packed]] MSG_RESP_FARM_CROP_SPEEDUP : Response<MsgId::RespFarmCropSpeedUp> {
    uint8_t result = 0;
    uint16_t fieldId = 0;

    bool isRipe() const { return result == 1; }
};
static_assert(sizeof(MSG_RESP_FARM_CROP_SPEEDUP) == 7);

struct [[gnu::packed]] MSG_REQUEST_FARM_VISIT_INFO : SequencedRequest<MsgId::RequestFarmVisitInfo> {
    int64_t ownerId = 0;
};
static_assert(sizeof(MSG_REQUEST_FARM_VISIT_INFO) == 16);

struct [[gnu::packed]] MSG_RESP_FARM_VISIT_INFO : Response<MsgId::RespFarmVisitInfo> {
    int64_t ownerId = 0;
    uint8_t count = 0;
    WireArray<MSG_FARM_DB, roomFrom<MSG_FARM_DB>(13)> entries;

    auto fields() const { return counted(entries, count); }
    std::size_t wireSize() const { return sizeUpTo(entries, count); }
};

struct [[gnu::packed]] MSG_REQUEST_FARM_VISIT_STEAL : SequencedRequest<MsgId::RequestFarmVisitSteal> {
    uint16_t fieldId = 0;
    int64_t ownerId = 0;
};
static_assert(sizeof(MSG_REQUEST_FARM_VISIT_STEAL) == 18);

struct [[gnu::packed]] MSG_RESP_FARM_VISIT_STEAL : Response<MsgId::RespFarmVisitSteal> {
    int64_t ownerId = 0;
    uint16_t fieldId = 0;
    RewardType rewardType{};
    int32_t amount = 0;
};
static_assert(sizeof(MSG_RESP_FARM_VISIT_STEAL) == 19);
