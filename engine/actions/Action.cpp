/*
 * Keeps an action as a constant description shared by its copies; the progress of a run lives in
 * the step that begin returns.
 */
#include "engine/actions/Action.h"

namespace engine {

struct Action::Description {
    double duration;
    Begin begin;
    // Called only when the opposite is asked for, and empty when there is none.
    std::function<Action()> reverse;
};

Action::Action() : Action(0, [](const Stage&) { return [](double) {}; }) {}

Action::Action(double duration, Begin begin, std::function<Action()> reverse)
    // A duration that is negative, or no number, is none.
    : m_description(std::make_shared<Description>(
          Description{duration > 0 ? duration : 0, std::move(begin), std::move(reverse)})) {}

double Action::getDuration() const {
    return m_description->duration;
}

Action Action::reversed() const {
    return m_description->reverse ? m_description->reverse() : *this;
}

Action::Step Action::begin(const Stage& stage) const {
    return m_description->begin(stage);
}

}  // namespace engine
