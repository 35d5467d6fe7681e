#pragma once

#include <cstdint>
#include <functional>

#include "framework/Prelude.h"

class CJXLabelFont;

/// Counts down by the clock, so it stays right however long the game was hidden or slowed. It has no look;
/// it is a node so that it ends with its parent.
class CountDown : public Creatable<CountDown, Node> {
public:
    using Tick = std::function<void(int secondsLeft)>;

    bool init(Tick onTick, std::function<void()> onEnd);

    /// Ticks at once, and then each second down to 0, after which it ends. With no time left it only ticks.
    void start(int64_t seconds);
    void startUntil(int64_t epochSeconds);
    void stop();
    bool isCounting() const;
    int secondsLeft() const;

private:
    void tick();

    Tick m_onTick;
    std::function<void()> m_onEnd;
    int64_t m_deadline = 0;
};

/// A count-down that has not started yet.
CountDown* addCountDown(Node* parent, CountDown::Tick onTick, std::function<void()> onEnd = {});
/// One that writes "01:02:03" on a label.
CountDown* addCountDown(CJXLabelFont* label, std::function<void()> onEnd = {});
