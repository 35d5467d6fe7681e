#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <optional>

#include "net/protocol/Message.h"

/// The requests sent on the current link whose answers have not come yet, oldest first, as they were sent.
/// One link brings the server's answers back in the order of its requests, so an answer settles the oldest
/// request of its kind still in flight, and its handler reads what was asked from there: never from what a
/// screen holds by the time the answer comes, since the player may have asked for something else meanwhile.
/// A request left unanswered for the quiet step is taken as never to be answered.
class RequestsInFlight {
public:
    using Matches = std::function<bool(MessageView request)>;

    /// `request` in the clear, with its sequence number filled in.
    void noteSent(MessageView request, int64_t nowMs);
    /// Takes off the oldest request of that id, or the oldest that `matches` where the answer itself tells
    /// which it settles. Nothing when none is in flight: the answer came too late, or came unasked.
    std::optional<MessageBytes> settle(MsgId request, const Matches& matches = {});
    /// Whether a request of that id is still waiting for its answer.
    /// Whether a request of that id, or one that `matches`, awaits its answer.
    bool holds(MsgId request, const Matches& matches = {}) const {
        return std::ranges::any_of(m_sent, [&](const Sent& sent) {
            return sent.id == request && (!matches || matches(sent.bytes));
        });
    }
    /// Lets go of the requests sent before `nowMs` minus the quiet step.
    void expire(int64_t nowMs);
    /// The link is gone, and with it every answer still to come on it.
    void forget() { m_sent.clear(); }

    std::size_t size() const { return m_sent.size(); }

private:
    struct Sent {
        MsgId id;
        int64_t sentMs;
        MessageBytes bytes;
    };

    std::deque<Sent> m_sent;
};
