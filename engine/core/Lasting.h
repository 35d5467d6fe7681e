#pragma once

namespace engine {

/// The one `State` of the process. It is never destroyed, so the destructors of other static objects may
/// still use it.
template <class State>
State& lasting() {
    static auto* const state = new State();
    return *state;
}

}  // namespace engine
