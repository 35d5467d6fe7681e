// Progress in the dungeons.

#include "localserver/game/Rules.h"

namespace localserver {
namespace {

void sendScores(Game& game) {
    game.sendList<MSG_RESP_PLAYER_DATA_DUNGEON>(game.player.dungeonScores, [](const auto& entry) {
        return MSG_DUNGEON_DB{.id = entry.first, .score = entry.second};
    });
}

}  // namespace

void addDungeonFamily(Registry& registry) {
    registry.when<SendLoginData>(sendScores);
}

}  // namespace localserver
