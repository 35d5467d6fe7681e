/*
 * Describes, byte for byte, what the server tells about the timed activities. The structs are
 * packed and lie directly over the message, so the order and width of the fields are the format
 * itself, and the static_asserts catch an accidental change of size. Lists have a fixed capacity
 * and a separate count, and accessors built on counted() give the part in use. Where a list closes
 * a message of varying length, wireSize() tells how far the message reaches.
 */
#pragma once

#include "data/tables/rows/Reward.h"
#include "net/protocol/Message.h"
#include "net/protocol/PlayerRecords.h"

// The timed activities: sign-in, peach cutting, VIP gift, online reward and the market activities.

using MSG_REQUEST_NEW_PLAYER_GIFT_INFO = SequencedRequest<MsgId::RequestNewPlayerGiftInfo>;

// Packing matters here: the 64-bit time follows a 4-byte header directly, where normal alignment
// would insert padding. In receivedDays a value of 5 has bits 0 and 2 set, which means days 1 and
// 3.
struct [[gnu::packed]] MSG_RESP_NEW_PLAYER_GIFT_INFO : Response<MsgId::RespNewPlayerGiftInfo> {
    int64_t startTime = 0;      // server time
    uint32_t receivedDays = 0;  // bit n: day n + 1
};
static_assert(sizeof(MSG_RESP_NEW_PLAYER_GIFT_INFO) == 16);

using MSG_REQUEST_MONTHSIGNING_INFO = SequencedRequest<MsgId::RequestMonthSigningInfo>;

// The four arrays run in parallel: index 0 in each of them belongs to day 1, index 1 to day 2. All
// 35 places are part of the message, however many days are used.
struct [[gnu::packed]] MSG_RESP_MONTHSIGNING_INFO : Response<MsgId::RespMonthSigningInfo> {
    static constexpr std::size_t kMaxDays = 35;

    uint8_t days = 0;
    WireArray<RewardType, kMaxDays> rewardTypes;
    WireArray<uint8_t, kMaxDays> doubleFromVip;  // the VIP level from which the day pays double; 0: none
    WireArray<int32_t, kMaxDays> amounts;
    WireArray<uint16_t, kMaxDays> rewardIds;
    uint32_t lastSignTime = 0;     // seconds since the epoch
    uint32_t lastSignFurther = 0;  // kept as sent: the time's high half, if the server writes a 64-bit time
    uint32_t signedDays = 0;       // bit k: day k + 1
};
// 4 header bytes, 1 for the days, 35 + 35 + 140 + 70 for the arrays and 12 for the last three
// fields make 297.
static_assert(sizeof(MSG_RESP_MONTHSIGNING_INFO) == 297);

using MSG_REQUEST_CUT_PEACH_INFO = SequencedRequest<MsgId::RequestCutPeachInfo>;

struct [[gnu::packed]] MSG_RESP_CUT_PEACH_INFO : Response<MsgId::RespCutPeachInfo> {
    static constexpr std::size_t kWindows = 2;

    uint8_t played = 0;  // in the current window
    uint32_t goldPerCut = 0;
    uint32_t openNow = 0;
    // One activity window is spread over these four arrays: window 0 runs from
    // startHours[0]:startMinutes[0] to endHours[0]:endMinutes[0].
    WireArray<uint8_t, kWindows> startHours;
    WireArray<uint8_t, kWindows> startMinutes;
    WireArray<uint8_t, kWindows> endHours;
    WireArray<uint8_t, kWindows> endMinutes;
};
static_assert(sizeof(MSG_RESP_CUT_PEACH_INFO) == 21);

using MSG_REQUEST_VIP_REWARD_INFO = SequencedRequest<MsgId::RequestVipRewardInfo>;

struct [[gnu::packed]] MSG_RESP_VIP_REWARD_INFO : ResultResponse<MsgId::RespVipRewardInfo> {
    uint8_t claimed = 0;
    Unused<1> unused;
    uint8_t count = 0;
    WireArray<T_Reward, 5> entries;

    auto rewards() const { return counted(entries, count); }
};
// The header and result take 5 bytes, the three single bytes 3, and five rewards of 7 bytes each
// 35, which makes 43.
static_assert(sizeof(MSG_RESP_VIP_REWARD_INFO) == 43);

using T_OnlineReward = T_Reward;
using MSG_REQUEST_ONLINE_REWARD_INFO = SequencedRequest<MsgId::RequestOnlineRewardInfo>;
using MSG_REQUEST_OBTAIN_ONLINE_REWARD = SequencedRequest<MsgId::RequestObtainOnlineReward>;

// Asking for the state and claiming a reward are answered with the same layout, so one template
// serves both message ids.
template <MsgId Id>
struct [[gnu::packed]] OnlineRewardResponse : Response<Id> {
    uint8_t state = 0;
    uint32_t secondsLeft = 0;  // until the next reward can be claimed
    uint8_t count = 0;
    // The list starts at byte 10, after the 4-byte header and fields of 1, 4 and 1 bytes. A field
    // added before it must also change this number.
    WireArray<T_OnlineReward, roomFrom<T_OnlineReward>(10)> entries;

    // The base class depends on the template parameter, so its members are found only through
    // this->.
    auto rewards() const { return this->counted(entries, count); }
    std::size_t wireSize() const { return this->sizeUpTo(entries, count); }
};
using MSG_RESP_ONLINE_REWARD_INFO = OnlineRewardResponse<MsgId::RespOnlineRewardInfo>;
using MSG_RESP_OBTAIN_ONLINE_REWARD = OnlineRewardResponse<MsgId::RespObtainOnlineReward>;

using MSG_REQUEST_GROWTHPLAN_INFO = SequencedRequest<MsgId::RequestGrowthPlanInfo>;

struct [[gnu::packed]] MSG_RESP_GROWTHPLAN_INFO : Response<MsgId::RespGrowthPlanInfo> {
    static constexpr std::size_t kMaxSteps = 30;

    uint8_t count = 0;
    WireArray<uint8_t, kMaxSteps> claimBits;
    WireArray<uint8_t, kMaxSteps> levels;
    WireArray<int32_t, kMaxSteps> diamonds;

    // One count covers three parallel arrays, so measuring one of them gives the number of valid
    // indexes for all.
    std::size_t stepCount() const { return counted(diamonds, count).size(); }
};
static_assert(sizeof(MSG_RESP_GROWTHPLAN_INFO) == 185);

struct [[gnu::packed]] MSG_RESP_ACTIVITIES_STATE : Response<MsgId::RespActivitiesState> {
    // An index into the array below, whose last place it is.
    static constexpr uint8_t kDungeonGift = 8;

    WireArray<uint8_t, 9> open;  // by activity index
};
static_assert(sizeof(MSG_RESP_ACTIVITIES_STATE) == 13);

/// Rewards as three parallel arrays. A reward of type 0 is none.
template <std::size_t N>
struct [[gnu::packed]] RewardColumns {
    WireArray<RewardType, N> types;
    WireArray<int32_t, N> amounts;
    WireArray<uint16_t, N> ids;

    // Puts one reward together from the same index of the three arrays; set() is the reverse and
    // must write all three.
    T_Reward at(std::size_t index) const { return {types[index], amounts[index], ids[index]}; }
    void set(std::size_t index, const T_Reward& reward) {
        types[index] = reward.type;
        amounts[index] = reward.amount;
        ids[index] = reward.id;
    }
};

// Each of the 15 days has room for three rewards of 7 bytes, so the days take 315 bytes and the
// whole struct 324.
struct [[gnu::packed]] OpenServerActivity {
    uint8_t dayCount = 0;
    int64_t startTime = 0;
    WireArray<WireArray<T_Reward, 3>, 15> days;
};
static_assert(sizeof(OpenServerActivity) == 324);

struct [[gnu::packed]] ChargeGiftActivity {
    static constexpr std::size_t kMaxTiers = 5;
    static constexpr std::size_t kRewardsPerTier = 3;

    uint32_t claimedTiers = 0;  // bit i: tier i
    Unused<20> unused1;
    uint8_t tierCount = 0;
    WireArray<uint8_t, kMaxTiers> tierIds;
    // Tier t owns the indexes from t * kRewardsPerTier: tier 2 has 6, 7 and 8.
    RewardColumns<kMaxTiers * kRewardsPerTier> rewards;  // tier by tier
    // A 16-bit value per tier, which nothing uses.
    Unused<10> unused2;
    WireArray<float, kMaxTiers> thresholds;  // money recharged
};
static_assert(sizeof(ChargeGiftActivity) == 165);

struct [[gnu::packed]] T_Dungeon_Gift_Info {
    int64_t startTime = 0;  // server time
    int64_t endTime = 0;
    uint8_t count = 0;
    WireArray<T_DungeonGiftInfo, 8> entries;
};
static_assert(sizeof(T_Dungeon_Gift_Info) == 585);

/// One day of the recharge welfare.
struct [[gnu::packed]] T_CHARGE_WELFARE_GIFT {
    RewardColumns<4> rewards;
    uint8_t rewardCount = 0;
    int32_t requiredRecharge = 0;
};
static_assert(sizeof(T_CHARGE_WELFARE_GIFT) == 33);

// The blocks before the welfare days have a fixed size, so their places never shift; only the last
// list varies in length.
struct [[gnu::packed]] MSG_RESP_ACTIVITIES_INFO : Response<MsgId::RespActivitiesInfo> {
    OpenServerActivity openServer;
    ChargeGiftActivity chargeGift;
    T_Dungeon_Gift_Info dungeonGift;
    int64_t welfareStartTime = 0;
    int64_t welfareEndTime = 0;
    Unused<8> unused;
    uint8_t welfareDayCount = 0;
    // 1103 is the offset of this list: 4 for the header, 324 + 165 + 585 for the three activities,
    // 24 for the two times and the unused bytes, 5 less than which would be wrong only if a field
    // changed, and 1 for the count.
    WireArray<T_CHARGE_WELFARE_GIFT, roomFrom<T_CHARGE_WELFARE_GIFT>(1103)> welfareEntries;

    auto openServerDays() const { return counted(openServer.days, openServer.dayCount); }
    // The number of tiers in use, which bounds the loops over the tier arrays.
    std::size_t chargeGiftTiers() const {
        return counted(chargeGift.thresholds, chargeGift.tierCount).size();
    }
    auto welfareDays() const { return counted(welfareEntries, welfareDayCount); }
    std::size_t wireSize() const { return sizeUpTo(welfareEntries, welfareDayCount); }
};
