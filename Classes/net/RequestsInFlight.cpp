/*
 * Sent requests wait in a queue in the order they were sent: an answer takes out the first match,
 * and expiry trims from the front.
 */
#include "net/RequestsInFlight.h"

#include <algorithm>

#include "net/AwaitedAnswers.h"

void RequestsInFlight::noteSent(MessageView request, int64_t nowMs) {
    m_sent.push_back({headOf(request).id, nowMs, MessageBytes(request.begin(), request.end())});
}

std::optional<MessageBytes> RequestsInFlight::settle(MsgId request, const Matches& matches) {
    const auto found = std::ranges::find_if(
        m_sent, [&](const Sent& sent) { return sent.id == request && (!matches || matches(sent.bytes)); });
    if (found == m_sent.end()) return std::nullopt;
    // Moved out before the erase, which destroys the entry and leaves `found` invalid.
    MessageBytes bytes = std::move(found->bytes);
    m_sent.erase(found);
    return bytes;
}

// Stopping at the first entry still young enough relies on send times never decreasing along the
// queue.
void RequestsInFlight::expire(int64_t nowMs) {
    constexpr int64_t kQuietStepMs = int64_t{AwaitedAnswers::kQuietStepSeconds} * 1000;
    while (!m_sent.empty() && nowMs - m_sent.front().sentMs >= kQuietStepMs) m_sent.pop_front();
}
