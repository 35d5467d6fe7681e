#pragma once

#include "net/protocol/Message.h"

// The world boss.

using MSG_REQUEST_BOSS_DARE_TIME = SequencedRequest<MsgId::RequestBossDareTime>;
