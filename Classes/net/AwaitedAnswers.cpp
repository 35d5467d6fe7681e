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

void AwaitedAnswers::noteSent(MessageView request) {
    const MsgId id = headOf(request).id;
    if (holds(kBattleEntries, id)) m_kept.erase(RequestLeaveDungeon);

    const AwaitedStep* step = stepOf(id);
    if (!step) return;
    // A request asked again before its answer came waits from the first time.
    m_secondsLeft.try_emplace(id, static_cast<float>(kQuietStepSeconds));
    if (step->kept) m_kept.insert_or_assign(id, MessageBytes(request.begin(), request.end()));
}

void AwaitedAnswers::noteReceived(MsgId answer) {
    for (const AwaitedStep& step : kAwaitedSteps) {
        if (!holds(step.answers, answer)) continue;
        m_secondsLeft.erase(step.request);
        m_kept.erase(step.request);
    }
}

std::optional<MsgId> AwaitedAnswers::countTime(float seconds) {
    std::optional<MsgId> overdue;
    for (auto& [request, secondsLeft] : m_secondsLeft) {
        secondsLeft -= seconds;
        if (secondsLeft <= 0 && !overdue) overdue = request;
    }
    return overdue;
}

std::optional<MessageBytes> AwaitedAnswers::unanswered(MsgId request) const {
    const auto found = m_kept.find(request);
    return found == m_kept.end() ? std::nullopt : std::optional(found->second);
}
