#include "battle/view/effects/DelayedEffect.h"

void DelayedEffect::startAfter(float seconds) {
    m_delay = seconds;
    if (seconds != 0) return scheduleUpdate();

    _start();
    run(act::removeSelf());  // It has no parent to leave yet.
}

void DelayedEffect::update(float dt) {
    m_delay -= dt;
    if (m_delay > 0) return;
    _start();
    removeFromParent();
}
