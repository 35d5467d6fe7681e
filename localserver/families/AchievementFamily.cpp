#include "localserver/families/AchievementFamily.h"

#include <utility>

namespace localserver {
namespace {

struct Achievements {
    std::map<AchievementValue, int32_t> values;
};

void sendAchievements(Game& game) {
    MSG_RESP_PLAYER_DATA_ACHIEVEMENT answer;
    for (const auto& [id, value] : game.state<Achievements>().values) {
        answer.valueEntries.append(answer.valueCount, {.id = codeOf(id), .value = value});
    }
    game.send(answer);
}

}  // namespace

int32_t achievementValue(Game& game, AchievementValue id) {
    return game.state<Achievements>().values[id];
}

void setAchievementValue(Game& game, AchievementValue id, int32_t value) {
    if (std::exchange(game.state<Achievements>().values[id], value) == value) return;
    game.send(MSG_RESP_ACHIEVEMENT_UPDATE{{}, {.id = codeOf(id), .value = value}});
}

void addAchievementFamily(Registry& registry) {
    registry.when<SendLoginData>(sendAchievements);
}

}  // namespace localserver
