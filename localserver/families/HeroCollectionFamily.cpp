// Selling heroes, buying hero slots, and composing from fragments.

#include "localserver/game/Rules.h"
#include "net/protocol/HeroAnswers.h"
#include "net/protocol/HeroRequests.h"

namespace localserver {
namespace {

constexpr int32_t kMaxBoughtSlots = 150;
constexpr uint8_t kSlotsPerPurchase = 5;

// Sells what it can: an unknown hero or one in a formation is skipped, and the others are still
// sold.
void sell(Game& game, const MSG_REQUEST_SELL_HERO& request) {
    MSG_RESP_SELL_HERO answer;
    int32_t price = 0;
    for (const uint32_t onlyId : request.counted(request.onlyIds, request.count)) {
        const MSG_HERO_DB* hero = findHero(game, onlyId);
        const T_HeroInfo* kind = hero ? game.tables().getHeroInfo(hero->baseId) : nullptr;
        // A hero named twice is paid for once, because the first pass removes it and the second no
        // longer finds it.
        if (!kind || isInFormation(game, onlyId)) continue;
        price += kind->sellPrice;
        removeHero(game, onlyId);
        answer.entries.append(answer.count, onlyId);
    }
    earn(game, PlayerAttribute::Gold, price);
    game.send(answer);
}

void buySlots(Game& game, const MSG_REQUEST_UNLOCK_HEROGRID&) {
    const bool sold =
        game.player.base.boughtHeroGrids < kMaxBoughtSlots &&
        pay(game, PlayerAttribute::Diamonds, game.configured("Credit_Consume", "HeroUnlockGrid"));
    // An added count of 0 tells the client that nothing was sold.
    const uint8_t added = sold ? kSlotsPerPurchase : 0;
    game.player.base.boughtHeroGrids += added;
    game.send(MSG_RESP_UNLOCK_HEROGRID{{}, added});
}

bool composeBy(Game& game, const T_FusionInfo& recipe) {
    const bool makesHero = recipe.productKind == FusionProduct::Hero;
    // The free slot is tested before the pieces are taken, so a full roster does not cost the
    // player any. Items need no slot.
    if ((makesHero && freeHeroSlots(game) <= 0) || !takeItems(game, recipe.pieces)) return false;
    if (makesHero) {
        addHero(game, recipe.productId);
    } else {
        addItem(game, recipe.productId, recipe.productCount);
    }
    return true;
}

void compose(Game& game, const MSG_REQUEST_FUSION& request) {
    const T_FusionInfo* recipe = game.tables().getFusionInfo(request.fragmentId);
    MSG_RESP_FUSION answer;
    // The id is filled in only on success. An unknown recipe and a failed one get the same default
    // answer.
    if (recipe && composeBy(game, *recipe)) answer.fragmentId = request.fragmentId;
    game.send(answer);
}

}  // namespace

void addHeroCollectionFamily(Registry& registry) {
    registry.on<MSG_REQUEST_SELL_HERO>(sell);
    registry.on<MSG_REQUEST_UNLOCK_HEROGRID>(buySlots);
    registry.on<MSG_REQUEST_FUSION>(compose);
}

}  // namespace localserver
