#include "data/player/PlayerState.h"

#include "framework/util/TimeUtil.h"

void ServerCountdown::start(int64_t newSeconds) {
    seconds = newSeconds;
    startedAt = GetCurTime();
}

int64_t ServerCountdown::remaining() const {
    const int64_t elapsed = GetCurTime() - startedAt;
    return seconds > elapsed ? seconds - elapsed : 0;
}
