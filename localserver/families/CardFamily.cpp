// Other players' public cards.

#include "localserver/game/Neighbours.h"
#include "localserver/game/Rules.h"

namespace localserver {
namespace {

void sendCards(Game& game, const MSG_REQUEST_PLAYER_BASEINFO& request) {
    MSG_RESP_PLAYER_BASEINFO answer{{}, request.purpose};
    // Ids without a card are skipped, so the answer can hold fewer entries than were asked for.
    // Its entries carry their own identity and do not line up with the request.
    for (int64_t userId : request.userIds()) {
        if (const auto card = cardOf(game, userId)) answer.entries.append(answer.count, *card);
    }
    game.send(answer);
}

void searchByName(Game& game, const MSG_REQUEST_PLAYER_BASEINFO_SINGLE& request) {
    const auto card = cardOf(game, request.name.view());
    // When no player has the name, the flag is false and an empty card fills the place.
    game.send(MSG_RESP_PLAYER_BASEINFO_SINGLE{{{}, card.has_value()}, card.value_or(MSG_PLAYER_BASE_DB{})});
}

}  // namespace

void addCardFamily(Registry& registry) {
    registry.on<MSG_REQUEST_PLAYER_BASEINFO>(sendCards);
    registry.on<MSG_REQUEST_PLAYER_BASEINFO_SINGLE>(searchByName);
}

}  // namespace localserver
