/*
 * Turns a deadline on the clock into ticks a second apart. Starting sets the deadline and
 * schedules the timer. Each tick works out the time left afresh, so a late one skips seconds and
 * does not lengthen the count.
 */
#include "ui/kit/CountDown.h"

#include <limits>

#include "framework/util/TimeUtil.h"
#include "ui/widgets/CJXLabelFont.h"

namespace {

constexpr std::string_view kTimer = "count down";

}  // namespace

bool CountDown::init(Tick onTick, std::function<void()> onEnd) {
    m_onTick = std::move(onTick);
    m_onEnd = std::move(onEnd);
    return true;
}

void CountDown::start(int64_t seconds) {
    startUntil(GetCurTime() + seconds);
}

void CountDown::startUntil(int64_t epochSeconds) {
    stop();
    m_deadline = epochSeconds;
    // Scheduled before the first m_onTick, so that a callback that calls stop is obeyed.
    if (secondsLeft() > 0) schedule(kTimer, 1, [this] { tick(); });
    if (m_onTick) m_onTick(secondsLeft());
}

void CountDown::stop() {
    unschedule(kTimer);
}

bool CountDown::isCounting() const {
    return isScheduled(kTimer);
}

int CountDown::secondsLeft() const {
    return static_cast<int>(
        std::clamp<int64_t>(m_deadline - GetCurTime(), 0, std::numeric_limits<int>::max()));
}

void CountDown::tick() {
    const int left = secondsLeft();
    // Stops before the callbacks run, so that a new count started by m_onEnd is not cancelled
    // here.
    if (left == 0) stop();
    if (m_onTick) m_onTick(left);
    if (left == 0 && m_onEnd) m_onEnd();
}

CountDown* addCountDown(Node* parent, CountDown::Tick onTick, std::function<void()> onEnd) {
    return parent->addChild(CountDown::create(std::move(onTick), std::move(onEnd)));
}

CountDown* addCountDown(CJXLabelFont* label, std::function<void()> onEnd) {
    return addCountDown(
        label, [label](int seconds) { label->setString(GetDisplayTime_Hour(seconds)); }, std::move(onEnd));
}
