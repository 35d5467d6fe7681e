// The bag.

#include "localserver/game/Rules.h"

namespace localserver {
namespace {

// The bag is keyed, so each entry's key and value together become one record of the list sent at
// login.
void sendItems(Game& game) {
    game.sendList<MSG_RESP_PLAYER_DATA_ITEM>(game.player.items, [](const auto& entry) {
        return MSG_ITEM_DB{entry.first, entry.second};
    });
}

}  // namespace

void addItemFamily(Registry& registry) {
    registry.when<SendLoginData>(sendItems);
}

}  // namespace localserver
