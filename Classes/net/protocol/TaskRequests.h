#pragma once

#include "net/protocol/Message.h"

// What the player asks of tasks.

using MSG_REQUEST_REFRESH_DAILY_TASK = SequencedRequest<MsgId::RequestRefreshDailyTask>;
