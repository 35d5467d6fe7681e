/*
 * Keeps the player's achievement values and claimed steps in one per-game state. Other families
 * change a value through setAchievementValue, which pushes changes to the client, while a claim
 * compares the value with the step's target before it grants the reward. At login both collections
 * are sent whole. Recharges and the client's combo reports feed values here as well.
 */
#include "localserver/families/AchievementFamily.h"

#include <utility>

#include "localserver/families/PaymentFamily.h"
#include "localserver/game/Rules.h"
#include "net/protocol/TaskRecords.h"

namespace localserver {
namespace {

/// The series whose one step is the first-recharge reward.
constexpr AchievementValue kHasRecharged{20};
/// The client measures these series itself, and is trusted as it is with a battle's score.
constexpr std::array kClientSeries{1, 2, 3, 5, 6, 7, 18};

struct Achievements {
    std::map<AchievementValue, int32_t> values;
    std::set<uint16_t> claimed;
};

void sendAchievements(Game& game) {
    MSG_RESP_PLAYER_DATA_ACHIEVEMENT answer;
    for (const auto& [id, value] : game.state<Achievements>().values) {
        answer.valueEntries.append(answer.valueCount, {.id = codeOf(id), .value = value});
    }
    for (const uint16_t id : game.state<Achievements>().claimed) {
        answer.completedEntries.append(answer.completedCount, id);
    }
    game.send(answer);
}

bool isReached(Game& game, const T_AchievementInfo& step) {
    return std::ranges::count(kClientSeries, step.mark) != 0 ||
           achievementValue(game, static_cast<AchievementValue>(step.mark)) >= step.target;
}

/// Each step once, and in the order of its series.
bool claim(Game& game, uint16_t id) {
    const T_AchievementInfo* step = game.tables().getAchievementInfo(id);
    if (!step || !isReached(game, *step)) return false;
    std::set<uint16_t>& claimed = game.state<Achievements>().claimed;
    // The first step of a series has no row before it, so the lookup gives null and the step needs
    // no predecessor.
    const T_AchievementInfo* before =
        game.tables().getAchievementInfoByMark(static_cast<uint16_t>(step->mark), step->subMark - 1);
    // The predecessor is checked before the insert, so a refused step is not marked as claimed.
    // The insert itself fails for a repeated claim, which keeps the reward from being granted
    // twice.
    if ((before && !claimed.contains(before->id)) || !claimed.insert(id).second) return false;
    grant(game, step->reward);
    return true;
}

void takeReport(Game& game, const MSG_REQUEST_ACHIEVEMENT_UPDATE& report) {
    constexpr AchievementValue kBestCombo = AchievementValue::BestCombo;
    // The best combo only rises through reports: with 40 stored, a report of 35 or 40 is dropped.
    // Reports for other series are ignored.
    if (report.entry.id != codeOf(kBestCombo) || report.entry.value <= achievementValue(game, kBestCombo))
        return;
    setAchievementValue(game, kBestCombo, report.entry.value);
}

void noteRecharges(Game& game) {
    setAchievementValue(game, kHasRecharged, game.player.base.chargedCredit > 0 ? 1 : 0);
}

}  // namespace

int32_t achievementValue(Game& game, AchievementValue id) {
    return game.state<Achievements>().values[id];
}

void setAchievementValue(Game& game, AchievementValue id, int32_t value) {
    // The new value is stored before the comparison. An id that was never set starts at 0, so
    // setting it to 0 sends nothing.
    if (std::exchange(game.state<Achievements>().values[id], value) == value) return;
    game.send(MSG_RESP_ACHIEVEMENT_UPDATE{{}, {.id = codeOf(id), .value = value}});
}

void addAchievementFamily(Registry& registry) {
    registry.when<SendLoginData>(sendAchievements);
    registry.when<PlayerCreated>(noteRecharges);
    registry.when<Recharged>(noteRecharges);
    registry.on<MSG_REQUEST_ACHIEVEMENT_UPDATE>(takeReport);
    registry.on<MSG_REQUEST_ACHIEVEMENT_COMPLETE>([](Game& game, const auto& request) {
        const uint16_t id = request.achievementId;
        // Id 0 in the answer tells the client that the claim was refused.
        game.send(MSG_RESP_ACHIEVEMENT_COMPLETE{{}, claim(game, id) ? id : uint16_t{0}});
    });
}

}  // namespace localserver
