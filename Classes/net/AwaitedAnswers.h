#pragma once

#include <map>
#include <optional>

#include "net/protocol/Message.h"

/// The few answers without which the login or a battle cannot go on. Each request for one gets a deadline;
/// when it passes with the link still up, the server has gone quiet and the link counts as lost, so that
/// the player gets the same way out as when it drops. A battle's result is also kept until it is answered,
/// to be asked for again after the next login.
class AwaitedAnswers {
public:
    /// How long an awaited answer may take, in real seconds, whatever the battle's speed. Well past the wait
    /// indicator's InputBlocker::kTimeoutSeconds, so that a slow server that does answer is still heard and
    /// its late answer goes on as it always has; short enough that a player who watches a frozen screen
    /// still gets the way out of a lost link.
    static constexpr int kQuietStepSeconds = 30;

    void noteSent(MessageView request, int64_t nowMs);
    void noteReceived(MsgId answer);
    /// The link is gone, and with it every answer still to come on it.
    void forgetDeadlines() { m_deadlineMs.clear(); }
    /// The player has logged out: a kept result belongs to a battle of that login, not to the next one's.
    void forgetKept() { m_kept.clear(); }
    /// A request whose answer is overdue at `nowMs` on the real clock, if there is one.
    std::optional<MsgId> overdue(int64_t nowMs) const;

    /// The last request of that id, as sent, when it is kept and was never answered.
    std::optional<MessageBytes> unanswered(MsgId request) const;

private:
    std::map<MsgId, int64_t> m_deadlineMs;  ///< by request
    std::map<MsgId, MessageBytes> m_kept;
};
