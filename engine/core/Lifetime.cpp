/*
 * Keeps two lists for each lifetime: callbacks that run once and belong to an owner, and resets
 * that run at every end. `add` and the `Reset` constructor fill them, and `drop` takes out an
 * owner's callbacks. `end` empties the first list from the back, then runs the second.
 */
#include "engine/core/Lifetime.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Lasting.h"

namespace engine::lifetimes {
namespace {

// Must match the number of `Lifetime` enumerators, since their values index both arrays.
constexpr std::size_t kLifetimes = 2;

struct Forgetting {
    const void* owner;
    std::function<void()> forget;
};

struct Registry {
    std::array<std::vector<Forgetting>, kLifetimes> once;
    std::array<std::vector<std::function<void()>>, kLifetimes> resets;
};

// Lasting: resets register during static initialisation, in whatever order the files come.
Registry& registry() {
    return lasting<Registry>();
}

std::size_t indexOf(Lifetime lifetime) {
    return static_cast<std::size_t>(lifetime);
}

}  // namespace

void add(Lifetime lifetime, const void* owner, std::function<void()> forget) {
    registry().once[indexOf(lifetime)].push_back({owner, std::move(forget)});
}

void drop(const void* owner) {
    for (auto& forgettings : registry().once) {
        std::erase_if(forgettings,
                      [owner](const Forgetting& forgetting) { return forgetting.owner == owner; });
    }
}

Reset::Reset(Lifetime lifetime, std::function<void()> reset) {
    registry().resets[indexOf(lifetime)].push_back(std::move(reset));
}

void end(Lifetime lifetime) {
    // Taken off before it runs: a destructor may make something anew, which then registers and goes next.
    auto& forgettings = registry().once[indexOf(lifetime)];
    // The list is looked at afresh each round, because `forget` may add to it and so move its
    // storage.
    while (!forgettings.empty()) {
        const Forgetting newest = std::move(forgettings.back());
        forgettings.pop_back();
        newest.forget();
    }
    const auto& resets = registry().resets[indexOf(lifetime)];
    // Newest first, like the list above, but nothing is removed, so the resets run again next
    // time.
    for (std::size_t index = resets.size(); index-- > 0;) resets[index]();
}

void endAll() {
    end(Lifetime::Login);
    end(Lifetime::Process);
}

}  // namespace engine::lifetimes
