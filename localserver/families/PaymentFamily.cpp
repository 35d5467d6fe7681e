// The goods bought with real money.

#include "localserver/game/Rules.h"
#include "net/protocol/StoreRecords.h"

namespace localserver {
namespace {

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
    MSG_CASH_SHOP_DB{.goodsId = 4,
                     .hot = 1,
                     .productId = "diamonds_980",
                     .price = 98,
                     .diamonds = 980,
                     .bonusDiamonds = 120},
    MSG_CASH_SHOP_DB{
        .goodsId = 5, .productId = "diamonds_3280", .price = 328, .diamonds = 3280, .bonusDiamonds = 600},
};

}  // namespace

void addPaymentFamily(Registry& registry) {
    registry.on<MSG_REQUEST_CASHSHOP_INFO>([](Game& game) { game.sendList<MSG_RESP_CASHSHOP_INFO>(kGoods); });
    // TODO: orders and their payment
}

}  // namespace localserver
