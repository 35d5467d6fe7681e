// The item shop.

#include "localserver/families/ShopFamily.h"

#include "localserver/game/Rules.h"
#include "net/protocol/ShopRecords.h"

namespace localserver {
namespace {

const std::map<ShopGoods, RewardType> kGoodsTypes{
    {ShopGoods::Diamonds, RewardType::Diamonds}, {ShopGoods::Stamina, RewardType::Stamina},
    {ShopGoods::Gold, RewardType::Gold},         {ShopGoods::FriendshipPoints, RewardType::FriendshipPoints},
    {ShopGoods::Item, RewardType::Item},         {ShopGoods::SoulStones, RewardType::SoulStones},
    {ShopGoods::Hero, RewardType::Hero},
};

// Stamina follows its own rules: the daily limit comes from the player's VIP row and the price
// from staminaPrice, so dailyLimit and price of the offer count only for other goods.
bool sell(Game& game, const T_ShopInfo& offer) {
    // The lookup makes a zero entry for an offer not yet bought today, so a refused purchase
    // leaves one behind too, and sendPurchases lists it as 0.
    int& purchases = game.state<ShopPurchases>().today[offer.id];
    const bool isStamina = offer.goods == ShopGoods::Stamina;
    const int limit = isStamina ? vipOf(game).staminaPurchases : offer.dailyLimit;
    if (purchases >= limit || !kGoodsTypes.contains(offer.goods)) return false;
    // Payment is the last test, so a request over the limit is refused before it can cost
    // anything. The stamina price uses the count before this purchase: 0 for the first of the day,
    // 1 for the second.
    if (!pay(game, PlayerAttribute::Diamonds, isStamina ? staminaPrice(purchases) : offer.price))
        return false;
    ++purchases;
    grant(game, {kGoodsTypes.at(offer.goods), offer.count, offer.goodsId});
    return true;
}

void buy(Game& game, const MSG_REQUEST_SHOP_BUY& request) {
    const T_ShopInfo* offer = game.tables().getShopInfo(request.offerId);
    // An unknown offer id yields null, which skips the sale and is answered as not sold.
    game.send(MSG_RESP_SHOP_BUY{{}, offer && sell(game, *offer)});
}

void sendPurchases(Game& game) {
    game.sendList<MSG_RESP_PLAYER_DATA_SHOP_PURCHASES>(
        game.state<ShopPurchases>().today, [](const auto& entry) {
            return OfferPurchases{entry.first, static_cast<uint8_t>(entry.second)};
        });
}

}  // namespace

void addShopFamily(Registry& registry) {
    registry.on<MSG_REQUEST_SHOP_BUY>(buy);
    registry.when<SendLoginData>(sendPurchases);
    registry.when<NewDay>([](Game& game) { game.state<ShopPurchases>() = {}; });
}

}  // namespace localserver
