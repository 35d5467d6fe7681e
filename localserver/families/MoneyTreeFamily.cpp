// The money tree: diamonds for gold, with a bonus for coming back soon.

#include "localserver/families/TaskFamily.h"
#include "localserver/game/Rules.h"
#include "net/protocol/ShopRecords.h"

namespace localserver {
namespace {

// The cost rises by this much after every second use: 10 diamonds for the first two, 20 for the
// next two.
constexpr int32_t kCostStep = 10;
constexpr int32_t kBaseGold = 5000;
constexpr int32_t kGoldPerLevel = 200;
// How long the hearts last, counted from the first one.
constexpr int32_t kHeartSeconds = 600;

struct MoneyTree {
    uint8_t usesToday = 0;
    uint8_t hearts = 0;
    int64_t heartsEndTime = 0;
};

// This also changes the state: hearts whose time has run out are dropped here. shake counts on
// that, so it must call this before it looks at the hearts.
MSG_RESP_OBTAIN_MONEY_INFO stateOf(Game& game) {
    MoneyTree& tree = game.state<MoneyTree>();
    const auto seconds = static_cast<int32_t>(std::max<int64_t>(tree.heartsEndTime - game.now(), 0));
    if (seconds == 0) tree.hearts = 0;
    return {{},
            tree.usesToday,
            tree.hearts,
            seconds,
            kCostStep * (1 + tree.usesToday / 2),
            kBaseGold + kGoldPerLevel * game.player.base.level};
}

/// The gold gained; none when the use is refused.
int32_t shake(Game& game) {
    // The offer is fixed before anything changes, so cost, gold and bonus are those the client was
    // shown, not those of the next use.
    const MSG_RESP_OBTAIN_MONEY_INFO offer = stateOf(game);
    if (offer.usesToday >= vipOf(game).moneyTreeUses) return 0;
    if (!pay(game, PlayerAttribute::Diamonds, offer.nextCost)) return 0;

    MoneyTree& tree = game.state<MoneyTree>();
    ++tree.usesToday;
    game.announce(DeedDone{Deed::ShakeMoneyTree});
    // Only the first heart starts the clock; later ones do not extend it. The test must come
    // before the heart is added.
    if (tree.hearts == 0) tree.heartsEndTime = game.now() + kHeartSeconds;
    if (tree.hearts < kMaxMoneyTreeHearts) ++tree.hearts;

    // Each heart held before this use adds a tenth: at level 10 the base is 7000, and 3 hearts
    // make it 9100. The first use has no bonus.
    const int32_t gold = offer.nextGold + offer.nextGold * offer.hearts / 10;
    earn(game, PlayerAttribute::Gold, gold);
    return gold;
}

void obtainMoney(Game& game) {
    const int32_t gold = shake(game);
    // Read after the use, so the client gets the terms of the next one. A gold of 0 tells it that
    // the use was refused.
    const MSG_RESP_OBTAIN_MONEY_INFO next = stateOf(game);
    game.send(MSG_RESP_OBTAIN_MONEY{
        {}, next.usesToday, next.hearts, gold, next.nextCost, next.nextGold, next.heartSeconds});
}

}  // namespace

void addMoneyTreeFamily(Registry& registry) {
    registry.on<MSG_REQUEST_OBTAIN_MONEY_INFO>([](Game& game) { game.send(stateOf(game)); });
    registry.on<MSG_REQUEST_OBTAIN_MONEY>(obtainMoney);
    // Hearts are not touched, so a bonus still running carries over midnight.
    registry.when<NewDay>([](Game& game) { game.state<MoneyTree>().usesToday = 0; });
}

}  // namespace localserver
