#pragma once

#include <functional>
#include <map>
#include <optional>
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

private:
    bool m_swallowsFirst = false;
    std::set<MsgId> m_heard;
};

}  // namespace localserver
