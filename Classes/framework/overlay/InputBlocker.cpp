/*
 * Tracks who wants input blocked as a set of ids and is visible while it blocks. Adding an id
 * twice still takes one removal, and a time-out hides the blocker without clearing the ids.
 */
#include "framework/overlay/InputBlocker.h"

bool InputBlocker::init() {
    if (!CJXLayer::init()) return false;
    setShield(true);
    setVisible(false);
    return true;
}

void InputBlocker::add(uint8_t id) {
    m_ids.insert(id);
    // Needed for a blocker already up, where setBlocking() returns early: each registration
    // restarts the time-out.
    m_secondsShown = 0;
    setBlocking(true);
}

void InputBlocker::remove(uint8_t id) {
    m_ids.erase(id);
    if (m_ids.empty()) setBlocking(false);
}

void InputBlocker::setBlocking(bool blocking) {
    if (blocking == isVisible()) return;
    setVisible(blocking);
    m_secondsShown = 0;
    onBlockingChanged(blocking);
}

bool InputBlocker::countSecond() {
    // Seconds count only while visible; the tenth call since the last restart gives up.
    if (!isVisible() || ++m_secondsShown < kTimeoutSeconds) return false;
    setBlocking(false);
    return true;
}
