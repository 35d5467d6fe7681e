// The goods bought with real money.

#include "localserver/families/PaymentFamily.h"

#include "localserver/families/AchievementFamily.h"
#include "localserver/game/Rules.h"
#include "net/protocol/PaymentRecords.h"

namespace localserver {
namespace {

// From the smallest: the recharge list keeps this order, except that it puts hot goods first.
const std::array kGoods{
    MSG_CASH_SHOP_DB{
        .goodsId = 1, .monthCard = 1, .hot = 1, .productId = "month_card", .price = 30, .diamonds = 300},
    MSG_CASH_SHOP_DB{.goodsId = 2, .productId = "diamonds_60", .price = 6, .diamonds = 60, .doubleFlag = 1},
    MSG_CASH_SHOP_DB{.goodsId = 3,
                     .productId = "diamonds_300",
                     .price = 30,
                     .diamonds = 300,
                     .bonusDiamonds = 30,
                     .doubleFlag = 1},
    MSG_CASH_SHOP_DB{
        .goodsId = 4, .productId = "diamonds_980", .price = 98, .diamonds = 980, .bonusDiamonds = 120},
    MSG_CASH_SHOP_DB{
        .goodsId = 5, .productId = "diamonds_3280", .price = 328, .diamonds = 3280, .bonusDiamonds = 600},
};

constexpr std::string_view kMoveServerToken = "10ca15e7-0000-4000-8000-000000000001";

// giveOrderId opens an order and completePurchase takes it out again, so the map holds just the
// orders that are not paid.
struct Orders {
    std::map<std::string, MSG_CASH_SHOP_DB> open;  // by order id
    // Only goes up, so an order id does not come back after its order is paid.
    int given = 0;
};

void giveOrderId(Game& game, const MSG_REQUEST_ORDER_ID& request) {
    const auto goods =
        std::ranges::find_if(kGoods, [&](const auto& each) { return each.goodsId == request.goodsId; });
    // Unknown goods get the default answer, and no order is opened.
    if (goods == kGoods.end()) return game.send(MSG_RESP_ORDER_ID{});

    Orders& orders = game.state<Orders>();
    const std::string orderId = "order-" + std::to_string(++orders.given);
    // The order keeps its own copy of the goods, from which completePurchase later reads price and
    // diamonds.
    orders.open[orderId] = *goods;
    game.send(MSG_RESP_ORDER_ID{{}, MSG_RESP_ORDER_ID::kAccepted, orderId});
}

/// True when the goods had never been bought.
bool noteBought(Game& game, const MSG_CASH_SHOP_DB& goods) {
    const int32_t before = achievementValue(game, AchievementValue::GoodsBoughtOnce);
    // Goods 3 is bit 2, so it adds 4. Ids must start at 1 and stay small enough for the bits of an
    // int32_t.
    const int32_t after = before | 1 << (goods.goodsId - 1);
    setAchievementValue(game, AchievementValue::GoodsBoughtOnce, after);
    return after != before;
}

}  // namespace

void completePurchase(Game& game, const std::string& orderId) {
    // Taking the order out of the map is what makes a payment count once: a second call with the
    // same id finds nothing. The node keeps the goods alive until the function ends.
    const auto order = game.state<Orders>().open.extract(orderId);
    if (!order) return;
    const MSG_CASH_SHOP_DB& goods = order.mapped();
    // noteBought must stand on the left. The other way round, goods without the double flag would
    // never be recorded as bought.
    const bool doubled = noteBought(game, goods) && goods.doubleFlag == 1;
    // The first purchase of goods 3 brings 300 diamonds and a bonus of 30 + 300 = 330; each later
    // one brings 300 and 30.
    const int32_t bonus = goods.bonusDiamonds + (doubled ? goods.diamonds : 0);

    MSG_RESP_PLAYER_DATA_BASE& base = game.player.base;
    // The paid diamonds and the bonus are booked apart, though the player receives them as one sum
    // below.
    base.chargedCredit += goods.diamonds;
    base.freeCredit += bonus;
    base.cash += goods.price;
    // Must follow the booking above and precede the messages below. The market's countRecharge is
    // among the listeners.
    game.announce(Recharged{goods});

    // The diamonds are added without a push; the payment answer that follows carries both amounts.
    earn(game, PlayerAttribute::Diamonds, goods.diamonds + bonus, Push::No);
    game.send(MSG_RESP_PAY{{}, {}, goods.diamonds, bonus, goods.price});
    game.send(MSG_RESP_DEL_CLIENT_ORDER{{}, orderId});
}

void addPaymentFamily(Registry& registry) {
    registry.on<MSG_REQUEST_CASHSHOP_INFO>([](Game& game) { game.sendList<MSG_RESP_CASHSHOP_INFO>(kGoods); });
    registry.on<MSG_REQUEST_VIP_INFO_ALL>([](Game& game) {
        MSG_RESP_VIP_INFO_ALL answer;
        // The client gets every VIP row of the tables, whatever the player's own level.
        for (const T_VipInfo& row : game.tables().vipLevels()) answer.entries.append(answer.count, row);
        game.send(answer);
    });
    registry.on<MSG_REQUEST_ORDER_ID>(giveOrderId);
    registry.on<MSG_REQUEST_CSA_TOKEN>([](Game& game) {
        game.send(MSG_RESP_CSA_TOKEN{{{}, true}, kMoveServerToken});
    });
}

}  // namespace localserver
