/*
 * Defines the messages that play or claim an activity, and their answers. A message without data
 * of its own is only an alias for a shared header type with its id; a struct appears where fields
 * follow the header. The asserted sizes show that header as 8 bytes in a sequenced request and 4
 * in a response.
 */
#pragma once

#include "net/protocol/Message.h"

// Playing and claiming in the timed activities. ActivityAnswers.h has what they offer.

using MSG_REQUEST_ENTER_CUT_PEACH = SequencedRequest<MsgId::RequestEnterCutPeach>;
using MSG_RESP_ENTER_CUT_PEACH = ResultResponse<MsgId::RespEnterCutPeach>;

// The cuts are reported as three separate counts, 2 bytes each, which with the 8-byte header makes
// 14.
struct [[gnu::packed]] MSG_REQUEST_UPDATE_CUT_PEACH_RESULT
    : SequencedRequest<MsgId::RequestUpdateCutPeachResult> {
    WireArray<uint16_t, 3> cuts;  // by stage of the meter
};
static_assert(sizeof(MSG_REQUEST_UPDATE_CUT_PEACH_RESULT) == 14);

// Unlike the plain result answers, this one also returns the gold and the cuts, so it needs its
// own layout: 4 + 1 + 4 + 4 = 13 bytes.
struct [[gnu::packed]] MSG_RESP_UPDATE_CUT_PEACH_RESULT : Response<MsgId::RespUpdateCutPeachResult> {
    static constexpr uint8_t kAccepted = 1;

    uint8_t result = 0;
    uint32_t gold = 0;
    uint32_t cuts = 0;
};
static_assert(sizeof(MSG_RESP_UPDATE_CUT_PEACH_RESULT) == 13);

using MSG_REQUEST_OBTAIN_VIP_REWARD = SequencedRequest<MsgId::RequestObtainVipReward>;
using MSG_RESP_OBTAIN_VIP_REWARD = ResultResponse<MsgId::RespObtainVipReward>;

/// Claims the day that it is on the server.
using MSG_REQUEST_OPEN_SRV_AWRARD_RECEIVE = SequencedRequest<MsgId::RequestOpenSrvAwrardReceive>;
using MSG_RESP_OPEN_SRV_AWRARD_RECEIVE = ResultResponse<MsgId::RespOpenSrvAwrardReceive>;

// Names the tier to claim in a single byte after the header.
struct [[gnu::packed]] MSG_REQUEST_OBTAIN_SUM_CHARGE_GIFT
    : SequencedRequest<MsgId::RequestObtainSumChargeGift> {
    uint8_t tierId = 0;
};
static_assert(sizeof(MSG_REQUEST_OBTAIN_SUM_CHARGE_GIFT) == 9);
using MSG_RESP_OBTAIN_SUM_CHARGE_GIFT = ResultResponse<MsgId::RespObtainSumChargeGift>;

using MSG_REQUEST_OBTAIN_CHARGE_WELFARE = SequencedRequest<MsgId::RequestObtainChargeWelfare>;
using MSG_RESP_OBTAIN_CHARGE_WELFARE = ResultResponse<MsgId::RespObtainChargeWelfare>;

inline constexpr int32_t kGrowthPlanPrice = 1000;  // diamonds
inline constexpr uint8_t kGrowthPlanVipLevel = 2;
/// The player's growth-plan word right after the purchase.
inline constexpr int32_t kGrowthPlanBought = 1;

using MSG_REQUEST_BUY_GROWTHPLAN = SequencedRequest<MsgId::RequestBuyGrowthPlan>;
using MSG_RESP_BUY_GROWTHPLAN = ResultResponse<MsgId::RespBuyGrowthPlan>;

// The step is named by its claim bit, not by its level or its diamonds.
struct [[gnu::packed]] MSG_REQUEST_OBTAIN_GROWTHPLAN : SequencedRequest<MsgId::RequestObtainGrowthPlan> {
    uint8_t claimBit = 0;
};
static_assert(sizeof(MSG_REQUEST_OBTAIN_GROWTHPLAN) == 9);
using MSG_RESP_OBTAIN_GROWTHPLAN = ResultResponse<MsgId::RespObtainGrowthPlan>;
