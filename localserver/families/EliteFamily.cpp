// The daily attempts that all elite dungeons share.

#include "localserver/families/AchievementFamily.h"
#include "localserver/families/BattleFamily.h"
#include "localserver/game/Rules.h"
#include "net/protocol/DungeonRequests.h"

namespace localserver {
namespace {

// The price rises by this much with each attempt bought: the first costs 50 diamonds, the second
// 100, the third 150.
constexpr int32_t kPriceStep = 50;

// The count is kept both in the player record and as an achievement value. The sale and the daily
// reset both write it through here, so the two stay equal.
void setPurchases(Game& game, uint8_t purchases) {
    game.player.base.elitePurchases = purchases;
    setAchievementValue(game, AchievementValue::ElitePlaysBought, purchases);
}

void admit(Game& game, const EntryAsked& entry) {
    const MSG_RESP_PLAYER_DATA_BASE& base = game.player.base;
    const int32_t attempts = game.configured("Other", "EliteDungeonPlayTimes") + base.elitePurchases;
    // This only ever clears the flag, so a refusal already made elsewhere stands.
    if (entry.dungeon.kind == DungeonKind::Elite && base.elitePlays >= attempts) entry.allowed = false;
}

// An attempt is used up by clearing the dungeon. Entering does not count.
void useAttempt(Game& game, const DungeonCleared& cleared) {
    if (cleared.dungeon.kind == DungeonKind::Elite) earn(game, PlayerAttribute::ElitePlays, 1);
}

void sellAttempt(Game& game) {
    const uint8_t purchases = game.player.base.elitePurchases;
    // The limit is tested before paying, so a sale refused by it takes no diamonds.
    const bool sold = purchases < vipOf(game).elitePurchases &&
                      pay(game, PlayerAttribute::Diamonds, (purchases + 1) * kPriceStep);
    if (sold) setPurchases(game, purchases + 1);
    game.send(MSG_RESP_ELITE_BUY{{}, sold});
}

}  // namespace

void addEliteFamily(Registry& registry) {
    registry.on<MSG_REQUEST_ELITE_BUY>(sellAttempt);
    registry.when<EntryAsked>(admit);
    registry.when<DungeonCleared>(useAttempt);
    registry.when<NewDay>([](Game& game) {
        setAttribute(game, PlayerAttribute::ElitePlays, 0);
        setPurchases(game, 0);
    });
}

}  // namespace localserver
