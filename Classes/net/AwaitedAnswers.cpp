#include "net/AwaitedAnswers.h"

#include <algorithm>
#include <array>

namespace {

using enum MsgId;

struct AwaitedStep {
    MsgId request;
    std::array<MsgId, 2> answers;
    /// Asked for again after a lost link, since the server holds the battle until it hears the result.
    bool kept = false;
};

constexpr std::array kAwaitedSteps{
    AwaitedStep{RequestMidLoginQz, {RespMidLoginQz}},                         // the list of game servers
    AwaitedStep{RequestDeviceLogin, {RespDeviceLogin, RespLoginQz}},          // where the game server is
    AwaitedStep{RequestEnterGame, {RespPlayerDataFlag, RespEnterGameError}},  // the end of the player's data
    AwaitedStep{RequestMonthSigningInfo, {RespMonthSigningInfo}},             // opens the loading screen
    AwaitedStep{RequestLeaveDungeon, {RespLeaveDungeon}, /*kept=*/true},      // the battle's result
};

/// A new battle takes the place of any whose result was kept.
constexpr std::array kBattleEntries{RequestEnterDungeon, RequestEnterWorldBoss, RequestKeepDungeon};

template <class List>
bool holds(const List& list, MsgId id) {
    return std::ranges::find(list, id) != list.end();
}

const AwaitedStep* stepOf(MsgId request) {
    const auto found = std::ranges::find(kAwaitedSteps, request, &AwaitedStep::request);
    return found == kAwaitedSteps.end() ? nullptr : &*found;
}

}  // namespace

void AwaitedAnswers::noteSent(MessageView request, int64_t nowMs) {
    const MsgId id = headOf(request).id;
    if (holds(kBattleEntries, id)) m_kept.erase(RequestLeaveDungeon);

    const AwaitedStep* step = stepOf(id);
    if (!step) return;
    // A request asked again before its answer came waits from the first time.
    m_deadlineMs.try_emplace(id, nowMs + int64_t{kQuietStepSeconds} * 1000);
    if (step->kept) m_kept.insert_or_assign(id, MessageBytes(request.begin(), request.end()));
}

void AwaitedAnswers::noteReceived(MsgId answer) {
    for (const AwaitedStep& step : kAwaitedSteps) {
        if (!holds(step.answers, answer)) continue;
        m_deadlineMs.erase(step.request);
        m_kept.erase(step.request);
    }
}

std::optional<MsgId> AwaitedAnswers::overdue(int64_t nowMs) const {
    const auto late =
        std::ranges::find_if(m_deadlineMs, [&](const auto& entry) { return entry.second <= nowMs; });
    return late == m_deadlineMs.end() ? std::nullopt : std::optional(late->first);
}

std::optional<MessageBytes> AwaitedAnswers::unanswered(MsgId request) const {
    const auto found = m_kept.find(request);
    return found == m_kept.end() ? std::nullopt : std::optional(found->second);
}
