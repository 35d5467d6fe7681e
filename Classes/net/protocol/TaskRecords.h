#pragma once

#include "net/protocol/Message.h"

// Accepting and claiming tasks and achievements.

/// The base ids of the heroes that the starting-pet task offers, by pet index.
constexpr std::array<uint16_t, 3> kStartingPets{32, 35, 38};

template <MsgId Id>
struct [[gnu::packed]] TaskResponse : Response<Id> {
    uint16_t taskId = 0;  // 0 refused
};

struct [[gnu::packed]] MSG_REQUEST_ACCEPT_TASK : SequencedRequest<MsgId::RequestAcceptTask> {
    uint16_t taskId = 0;
};
static_assert(sizeof(MSG_REQUEST_ACCEPT_TASK) == 10);

using MSG_RESP_ACCEPT_TASK = TaskResponse<MsgId::RespAcceptTask>;

struct [[gnu::packed]] MSG_REQUEST_COMPLETE_TASK : SequencedRequest<MsgId::RequestCompleteTask> {
    uint16_t taskId = 0;
    uint8_t petIndex = 0;   // for the starting-pet task only
    uint8_t finishNow = 0;  // 1: a daily task, for diamonds and whatever its progress
};
static_assert(sizeof(MSG_REQUEST_COMPLETE_TASK) == 12);

using MSG_RESP_COMPLETE_TASK = TaskResponse<MsgId::RespCompleteTask>;

using MSG_REQUEST_REFRESH_DAILY_TASK = SequencedRequest<MsgId::RequestRefreshDailyTask>;
using MSG_RESP_REFRESH_DAILY_TASK = ResultResponse<MsgId::RespRefreshDailyTask>;

struct [[gnu::packed]] MSG_REQUEST_ACHIEVEMENT_COMPLETE
    : SequencedRequest<MsgId::RequestAchievementComplete> {
    uint16_t achievementId = 0;
};
static_assert(sizeof(MSG_REQUEST_ACHIEVEMENT_COMPLETE) == 10);
