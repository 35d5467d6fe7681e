// The neighbours who offer their captain as a battle companion.

#include "localserver/game/Neighbours.h"
#include "localserver/game/Rules.h"

namespace localserver {
namespace {

constexpr std::size_t kOffers = 6;
constexpr int32_t kValidSeconds = 600;

template <class Answer>
void sendOffers(Game& game, Answer answer) {
    const auto& cards = neighbours(game);
    const std::size_t first = game.random(cards.size());
    for (std::size_t offer = 0; offer < kOffers; ++offer) {
        const MSG_PLAYER_BASE_DB& card = cards[(first + offer * cards.size() / kOffers) % cards.size()];
        const MSG_HERO_DB& captain = card.heroes[0];
        answer.entries.append(answer.count,
                              {card.userId, card.name, captain.baseId, captain.level, captain.advance});
    }
    answer.validSeconds = kValidSeconds;
    game.send(answer);
}

void refreshOffers(Game& game, const MSG_REQUEST_AID_PLAYER& request) {
    // The price stands among the diamond prices, but is of a size that only makes sense in gold.
    const int32_t price = request.paidRefresh ? game.configured("Credit_Consume", "RefreshAid") : 0;
    if (pay(game, PlayerAttribute::Gold, price)) {
        sendOffers(game, MSG_RESP_AID_PLAYER{{}, MSG_RESP_AID_PLAYER::kSuccess});
    } else {
        game.send(MSG_RESP_AID_PLAYER{});
    }
}

}  // namespace

void addAidFamily(Registry& registry) {
    registry.when<SendLoginData>([](Game& game) { sendOffers(game, MSG_RESP_PLAYER_DATA_AID{}); });
    registry.on<MSG_REQUEST_AID_PLAYER>(refreshOffers);
}

}  // namespace localserver
