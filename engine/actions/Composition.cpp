// The actions that are made of others. Each gives every part its last step, at exactly the part's
// duration, exactly once.

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/actions/Actions.h"

namespace engine::act {
namespace {

using Actions = std::vector<Action>;
using Curve = std::function<float(float)>;

constexpr size_t kEndless = std::numeric_limits<size_t>::max();

// Plays `count` parts one after another, going round the list as often as that takes.
class Succession {
public:
    Succession(const Action::Stage& stage, Actions parts, size_t count)
        : m_stage(stage), m_parts(std::move(parts)), m_count(count) {}

    // `seconds` counts from the start of the whole succession, and one call may end several parts.
    // With parts of 1 s and 2 s, a call at 1.5 gives the first its last step at 1, then begins the
    // second and steps it at 0.5.
    void operator()(double seconds) {
        for (; m_played < m_count; ++m_played) {
            const Action& part = m_parts[m_played % m_parts.size()];
            // A stopped stage holds back only parts that take time. Those without duration still
            // get their step, up to the next one that takes time.
            if (m_stage.isStopped() && part.getDuration() > 0) return;
            if (!m_step) m_step = part.begin(m_stage);

            const double end = m_partStart + part.getDuration();
            if (seconds < end) return m_step(seconds - m_partStart);
            std::exchange(m_step, nullptr)(part.getDuration());
            m_partStart = end;
        }
    }

private:
    const Action::Stage& m_stage;
    Actions m_parts;
    size_t m_count;
    size_t m_played = 0;
    // The sum of the durations played, not the time of the call that ended the last part, so a
    // late frame's surplus goes to the next part.
    double m_partStart = 0;
    Action::Step m_step;
};

// `reverse` is handed on as a function and not called here: a reversed succession has a reverse of
// its own, so building them at once would never end.
Action inSuccession(Actions parts, size_t count, std::function<Action()> reverse) {
    // Added up in the same way as it is played, so that the last part ends exactly at the end.
    double duration = count == kEndless ? std::numeric_limits<double>::infinity() : 0;
    for (size_t index = 0; count != kEndless && index < count; ++index) {
        duration += parts[index % parts.size()].getDuration();
    }
    const auto begin = [parts = std::move(parts), count](const Action::Stage& stage) {
        return Succession(stage, parts, count);
    };
    return {duration, begin, std::move(reverse)};
}

double longestOf(const Actions& actions) {
    double longest = 0;
    for (const Action& action : actions) longest = std::max(longest, action.getDuration());
    return longest;
}

Action eased(const Action& action, const Curve& curve) {
    const double duration = action.getDuration();
    // Without an end there is no progress to bend: it would stay 0, and 0 times infinity is not a
    // number.
    if (std::isinf(duration)) return action;

    const auto begin = [=](const Action::Stage& stage) {
        return [duration, curve, step = action.begin(stage)](double seconds) {
            const auto progress = static_cast<float>(std::max(seconds, 0.0) / duration);
            // The end is passed on exactly, whatever the curve gives there. This also covers a
            // duration of 0, where the progress would be 0 / 0.
            step(seconds >= duration ? duration : curve(progress) * duration);
        };
    };
    // The reverse passes the same points at mirrored times. Squaring gives 0.0625 at 0.25; its
    // reverse gives 1 - 0.25 * 0.25 = 0.9375 at 0.75, the same point seen from the other end.
    return {duration, begin,
            [=] { return eased(action.reversed(), [curve](float t) { return 1 - curve(1 - t); }); }};
}

// The curves below start slowly; these two derive the ones that end so.
Curve out(Curve in) {
    return [in = std::move(in)](float t) { return 1 - in(1 - t); };
}

// Two half-size copies, the second turned round, which meet at 0.5 as long as `in(1)` is 1. With
// squaring, 0.25 gives 0.125 and 0.75 gives 0.875.
Curve inOut(Curve in) {
    return [in = std::move(in)](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

Curve power(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

float sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float exponential(float t) {
    return std::exp2(10 * (t - 1));
}

// The cosine takes the value below 0 on the way: with a period of 0.3, 0.85 gives about -0.35. At
// 1 both factors are 1.
Curve elastic(float period) {
    return [period](float t) { return exponential(t) * std::cos((t - 1) * 2 * kPi / period); };
}

}  // namespace

Action sequence(Actions actions) {
    return inSuccession(actions, actions.size(), [actions] {
        Actions backwards;
        for (auto part = actions.rbegin(); part != actions.rend(); ++part)
            backwards.push_back(part->reversed());
        return sequence(std::move(backwards));
    });
}

Action spawn(Actions actions) {
    const auto begin = [actions](const Action::Stage& stage) {
        std::vector<Action::Step> steps;
        for (const Action& part : actions) steps.push_back(part.begin(stage));
        return [&stage, actions, steps = std::move(steps)](double seconds) mutable {
            for (size_t index = 0; index < steps.size(); ++index) {
                const double duration = actions[index].getDuration();
                if (!steps[index]) continue;
                // Tested before the stage is, so a part whose time is up gets its last step even
                // on a stopped stage.
                if (seconds >= duration) {
                    std::exchange(steps[index], nullptr)(duration);
                } else if (!stage.isStopped()) {
                    steps[index](seconds);
                }
            }
        };
    };
    const auto reverse = [actions] {
        Actions backwards;
        for (const Action& part : actions) {
            // A part that ends early has to start late in reverse. Of parts of 1 s and 3 s, the
            // first waits 2 s, so that both end together.
            const auto lead = static_cast<float>(longestOf(actions) - part.getDuration());
            backwards.push_back(sequence(delay(lead), part.reversed()));
        }
        return spawn(std::move(backwards));
    };
    return {longestOf(actions), begin, reverse};
}

Action repeat(Action action, int times) {
    // Cut to 0 before the cast: -1 would become the largest `size_t`, which is `kEndless`.
    return inSuccession({action}, static_cast<size_t>(std::max(times, 0)),
                        [=] { return repeat(action.reversed(), times); });
}

Action forever(Action action) {
    const auto reverse = [action] { return forever(action.reversed()); };
    // In an endless succession, a part without duration would never move `m_partStart` past
    // `seconds`, and the loop would not return.
    if (action.getDuration() > 0) return inSuccession({action}, kEndless, reverse);

    // What takes no time happens once a frame.
    const auto begin = [action](const Action::Stage& stage) {
        return [&stage, action](double) { action.begin(stage)(0); };
    };
    return {std::numeric_limits<double>::infinity(), begin, reverse};
}

Action after(float seconds, std::function<void()> callback) {
    return sequence(delay(seconds), call(std::move(callback)));
}

Action easeIn(Action action, float rate) {
    return eased(action, power(rate));
}

Action easeOut(Action action, float rate) {
    return eased(action, out(power(rate)));
}

Action easeInOut(Action action, float rate) {
    return eased(action, inOut(power(rate)));
}

Action easeSineIn(Action action) {
    return eased(action, sine);
}

Action easeSineOut(Action action) {
    return eased(action, out(sine));
}

Action easeSineInOut(Action action) {
    return eased(action, inOut(sine));
}

Action easeExponentialIn(Action action) {
    return eased(action, exponential);
}

// The curve itself ends at about 0.999, since `exponential(0)` is 2^-10; the exact last step in
// `eased` makes up the rest.
Action easeExponentialOut(Action action) {
    return eased(action, out(exponential));
}

Action easeElasticOut(Action action, float period) {
    return eased(action, out(elastic(period)));
}

Action easeElasticInOut(Action action, float period) {
    return eased(action, inOut(elastic(period)));
}

}  // namespace engine::act
