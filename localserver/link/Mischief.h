#pragma once

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <variant>

#include "net/protocol/Message.h"

namespace localserver {

/// What a test has ordered for coming messages with some id, first come first served.
template <class Order>
class Orders {
public:
    void add(MsgId id, Order order) { m_orders.emplace(id, std::move(order)); }

    std::optional<Order> take(MsgId id) {
        const auto oldest = m_orders.lower_bound(id);
        if (oldest == m_orders.end() || oldest->first != id) return std::nullopt;
        return std::move(m_orders.extract(oldest).mapped());
    }

private:
    std::multimap<MsgId, Order> m_orders;
};

/// A server that is slow, loses links and forgets requests at random: each request of the logged-in player,
/// by chance, waits `minDelayMs` to `maxDelayMs` before it is handled (those after it on the link wait
/// behind it, as answers keep their order on one link), has its answer cut off half-way with the link, or is
/// swallowed (only one that has an answer: a report that none answers cannot be told apart from one that
/// was lost).
struct Unreliability {
    uint32_t seed = 1;
    int delayPercent = 0;
    int minDelayMs = 0;
    int maxDelayMs = 0;
    int cutPercent = 0;
    int swallowPercent = 0;
};

/// The ways in which the server can be made to misbehave.
struct Mischief {
    struct Swallow {};
    struct Delay {
        int milliseconds;
    };
    struct AnswerWith {
        MessageBytes answer;
    };
    struct CutOff {};

    Orders<std::variant<Swallow, Delay, AnswerWith>> requests;
    Orders<std::function<void(MessageBytes&)>> answers;
    Orders<CutOff> cutOffs;  // checked after the edits of `answers`

    /// From now on the first request of each id is swallowed, counting from now.
    void swallowFirstOfEach() { m_swallowsFirst = true; }
    /// Whether the server ignores this request, being its first of the kind.
    bool ignoresFirst(MsgId id) { return m_swallowsFirst && m_heard.insert(id).second; }

    /// Empty to behave again.
    void beUnreliable(std::optional<Unreliability> how) {
        m_unreliability = how;
        if (how) m_dice.seed(how->seed);
    }
    /// What chance does to the player's next request: nothing, a delay, a cut or a swallow.
    enum class Fate { Usual, Delay, Cut, Swallow };
    Fate fateOf(bool answered);
    int delayMs() {
        return std::uniform_int_distribution(m_unreliability->minDelayMs,
                                             m_unreliability->maxDelayMs)(m_dice);
    }

private:
    std::optional<Unreliability> m_unreliability;
    std::mt19937 m_dice;

    bool m_swallowsFirst = false;
    std::set<MsgId> m_heard;
};

}  // namespace localserver
