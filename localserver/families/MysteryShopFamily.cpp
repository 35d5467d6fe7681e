// The mystery shop.

#include "localserver/game/Rules.h"
#include "net/protocol/ShopRecords.h"

namespace localserver {
namespace {

constexpr int64_t kFreeRefreshSeconds = 2 * 3600;
// Stands in the answer for a refused exchange. It must stay above every real index, and the list
// has eight places.
constexpr uint8_t kNoEntry = 255;

/// A place in the list: what may stand there, and on what terms.
struct Shelf {
    ItemKind kind;
    uint8_t count;
    MysteryCurrency currency;
    // Multiplied by the quality of the item drawn: 30 on an item of quality 4 makes 120. That is
    // the price of the whole count, not of one piece.
    uint32_t pricePerQuality;
    uint8_t exchanges;
};

constexpr std::array kShelves{
    Shelf{ItemKind::HeroFragment, 5, MysteryCurrency::GodJade, 40, 1},
    Shelf{ItemKind::ItemFragment, 2, MysteryCurrency::Diamonds, 10, 2},
    Shelf{ItemKind::Material, 1, MysteryCurrency::Gold, 4000, MSG_MYSTERYSHOP_DB::kUnlimited},
    Shelf{ItemKind::HeroFragment, 5, MysteryCurrency::Diamonds, 30, 1},
    Shelf{ItemKind::Material, 3, MysteryCurrency::GodJade, 15, 3},
    Shelf{ItemKind::Special, 1, MysteryCurrency::Gold, 5000, 2},
    Shelf{ItemKind::HeroFragment, 2, MysteryCurrency::GodJade, 18, 3},
    Shelf{ItemKind::Material, 5, MysteryCurrency::Diamonds, 20, 1},
};

// An entry's place is that of its shelf in kShelves, and it is also the index by which the client
// buys.
struct Stock {
    std::array<MSG_MYSTERYSHOP_DB, kShelves.size()> entries;
    // At 0 the refresh is due at once, so the first request fills the shop; nothing else stocks it
    // for a new player.
    int64_t freeRefreshTime = 0;
    uint8_t refreshesToday = 0;
};

PlayerAttribute attributeFor(MysteryCurrency currency) {
    if (currency == MysteryCurrency::Gold) return PlayerAttribute::Gold;
    // Whatever is neither gold nor diamonds is paid in god jade, so a further currency needs its
    // own case here.
    return currency == MysteryCurrency::Diamonds ? PlayerAttribute::Diamonds : PlayerAttribute::GodJade;
}

// Draws one item among all those of the shelf's kind. Each shelf draws on its own, so two shelves
// of the same kind may show the same item.
MSG_MYSTERYSHOP_DB pickGoods(Game& game, const Shelf& shelf) {
    std::vector<const T_ItemInfo*> pool;
    for (const auto& [id, item] : game.tables().items()) {
        if (item.kind == shelf.kind) pool.push_back(&item);
    }
    // A kind without items leaves a default entry in its place. The draw below needs at least one
    // item to index.
    if (pool.empty()) return {};
    const T_ItemInfo& item = *pool[game.random(pool.size())];
    return {item.id, shelf.count, shelf.currency, shelf.pricePerQuality * item.quality, shelf.exchanges};
}

// All places are replaced together, and with them the exchanges left.
void restock(Game& game) {
    std::ranges::transform(kShelves, game.state<Stock>().entries.begin(),
                           [&](const Shelf& shelf) { return pickGoods(game, shelf); });
}

/// A free refresh waits until the client asks for a list, so that its list is never a stale one.
bool takeFreeRefresh(Game& game) {
    int64_t& due = game.state<Stock>().freeRefreshTime;
    if (game.now() < due) return false;
    // Counted from now and not from the time it fell due, so refreshes do not pile up: ten hours
    // away still give one.
    due = game.now() + kFreeRefreshSeconds;
    return true;
}

bool payForRefresh(Game& game) {
    uint8_t& used = game.state<Stock>().refreshesToday;
    // The limit is tested first because pay takes the diamonds. The price depends on the refreshes
    // already used, so the count may go up only after the payment.
    if (used >= vipOf(game).mysteryShopRefreshes ||
        !pay(game, PlayerAttribute::Diamonds, mysteryRefreshPrice(used)))
        return false;
    ++used;
    return true;
}

// Both callers try takeFreeRefresh first, which leaves the refresh time ahead of now. Without that
// the difference could be negative and become a huge unsigned number.
void sendStock(Game& game) {
    const Stock& stock = game.state<Stock>();
    game.send(MSG_RESP_MYSTERYSHOP_INFO{{},
                                        stock.refreshesToday,
                                        static_cast<uint32_t>(stock.freeRefreshTime - game.now()),
                                        static_cast<uint32_t>(mysteryRefreshPrice(stock.refreshesToday)),
                                        stock.entries});
}

void showStock(Game& game) {
    if (takeFreeRefresh(game)) restock(game);
    sendStock(game);
}

void refresh(Game& game) {
    // A free refresh that is due is used before any diamonds are. When neither works, the stock
    // stays and is still sent.
    if (takeFreeRefresh(game) || payForRefresh(game)) restock(game);
    sendStock(game);
}

bool sell(Game& game, MSG_MYSTERYSHOP_DB& goods) {
    // Goods that are used up are refused before pay can take anything.
    if (goods.exchangesLeft == 0 ||
        !pay(game, attributeFor(goods.currency), static_cast<int32_t>(goods.price)))
        return false;
    // The unlimited mark is a value of the counter itself, so counting it down would turn the
    // entry into a limited one.
    if (goods.exchangesLeft != MSG_MYSTERYSHOP_DB::kUnlimited) --goods.exchangesLeft;
    addItem(game, goods.itemId, goods.count);
    return true;
}

void exchangeEntry(Game& game, const MSG_REQUEST_MYSTERYSHOP_BUY& request) {
    auto& entries = game.state<Stock>().entries;
    // The index comes from the client and is checked before it is used. The answer reads the entry
    // after the sale, so it shows the exchanges still left.
    if (request.index < entries.size() && sell(game, entries[request.index])) {
        game.send(MSG_RESP_MYSTERYSHOP_BUY{{}, request.index, entries[request.index].exchangesLeft});
    } else {
        game.send(MSG_RESP_MYSTERYSHOP_BUY{{}, kNoEntry});
    }
}

}  // namespace

void addMysteryShopFamily(Registry& registry) {
    registry.on<MSG_REQUEST_MYSTERYSHOP_INFO>(showStock);
    registry.on<MSG_REQUEST_MYSTERYSHOP_REFRESH>(refresh);
    registry.on<MSG_REQUEST_MYSTERYSHOP_BUY>(exchangeEntry);
    // Only the paid refreshes start again; the wait for the free one runs on across the day.
    registry.when<NewDay>([](Game& game) { game.state<Stock>().refreshesToday = 0; });
}

}  // namespace localserver
