/*
 * Measures countdowns and once-per-login actions on demand, against the clock and the login count,
 * so nothing has to tick or be reset.
 */
#include "data/player/PlayerState.h"

#include "data/player/CPlayer.h"
#include "framework/util/TimeUtil.h"

void ServerCountdown::start(int64_t newSeconds) {
    seconds = newSeconds;
    startedAt = GetCurTime();
}

int64_t ServerCountdown::remaining() const {
    // Started with 60 seconds, it gives 15 after 45 and 0 after 70.
    const int64_t elapsed = GetCurTime() - startedAt;
    return seconds > elapsed ? seconds - elapsed : 0;
}

bool OncePerLogin::isDue() const {
    return m_doneInLogin != player().getLoginCount();
}

void OncePerLogin::markDone() {
    m_doneInLogin = player().getLoginCount();
}

bool OncePerLogin::take() {
    // Must be read before markDone, which makes isDue false until the login count changes.
    const bool due = isDue();
    markDone();
    return due;
}
