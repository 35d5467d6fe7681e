// The player's name, guides and login streak.

#include "localserver/game/Neighbours.h"
#include "localserver/game/Rules.h"

namespace localserver {
namespace {

// The last day with a login reward; a claim for a later day is refused.
constexpr uint32_t kStreakDays = 7;

NameResult judgeName(Game& game, std::string_view name) {
    // Tested before the lookup, so an empty name is refused as not allowed and never as taken.
    if (name.empty()) return NameResult::NotAllowed;
    return cardOf(game, name) ? NameResult::Taken : NameResult::Accepted;
}

// The name changes only when it is accepted, but the client gets the verdict in each case.
void chooseName(Game& game, const MSG_REQUEST_PLAYER_NAME& request) {
    const NameResult result = judgeName(game, request.name.view());
    if (result == NameResult::Accepted) game.player.base.name = request.name;
    game.send(MSG_RESP_PLAYER_NAME{{}, result});
}

void finishGuides(Game& game, const MSG_REQUEST_GUIDE_FINISHED& request) {
    // Progress is a set of bits that is only added to, so a repeated or late report cannot undo a
    // finished guide. No answer is sent.
    game.player.base.guideProgress |= request.progress;
}

bool claimLoginReward(Game& game, uint32_t day) {
    MSG_RESP_PLAYER_DATA_BASE& base = game.player.base;
    // The upper limit comes first and keeps the day within range for the casts and the shift
    // below. A streak of 3 opens days up to 3.
    if (day > kStreakDays || static_cast<int32_t>(day) > base.consecutiveLoginDays) return false;
    const T_DailyReward* row = game.tables().getDailyInfo(static_cast<uint8_t>(day));
    // The bit is the day itself, not the day less one: day 3 is 8.
    const uint32_t bit = 1u << day;
    // A day without a row is refused before its bit is set, so the claim is not used up.
    if (!row || (base.claimedLoginDays & bit) != 0) return false;

    base.claimedLoginDays |= bit;
    for (const LoginReward& reward : row->rewards) grant(game, {reward.type, reward.amount});
    return true;
}

// Each new day raises the count by one, which opens the next reward in claimLoginReward.
void countLoginDay(Game& game) {
    game.player.base.consecutiveLoginDays += 1;
    game.player.base.totalLoginDays += 1;
}

}  // namespace

void addPlayerFamily(Registry& registry) {
    registry.on<MSG_REQUEST_PLAYER_NAME>(chooseName);
    registry.on<MSG_REQUEST_GUIDE_FINISHED>(finishGuides);
    registry.on<MSG_REQUEST_LASTS_LOGIN_REWARD>([](Game& game, const auto& request) {
        game.send(MSG_RESP_LASTS_LOGIN_REWARD{{}, claimLoginReward(game, request.day)});
    });
    registry.when<NewDay>(countLoginDay);
}

}  // namespace localserver
