/*
 * Brings the player's shop, gold and item data up to date from the server's answers, then redraws
 * the screens concerned. The model is changed first, as the screens may be closed. Purchases in
 * the ordinary shop are matched to their request, while the mystery shop's answers name their own
 * entry. Most answers also end the wait that their request began.
 */
#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "data/tables/Text.h"
#include "framework/overlay/CStateCenter.h"
#include "heroes/growth/CHeroAdvance.h"
#include "heroes/growth/CHeroEvolution.h"
#include "home/CMainMenu.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/LoginDataRecords.h"
#include "net/protocol/ShopRecords.h"
#include "shop/bag/ItemMain.h"
#include "shop/bag/ItemMain_Bag.h"
#include "shop/recharge/CGetGold.h"
#include "shop/store/CShopMain.h"
#include "ui/kit/Feedback.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kGoldObtained{40472};  // %d: gold

// Serves both the use of the money tree and the plain query, whose answers share these fields. It
// ends the wait for both, so neither caller does so itself.
template <class Answer>
void showMoneyTree(const Answer& answer) {
    player().setObtainMoneyInfo(answer.usesToday, answer.nextCost, answer.nextGold);
    if (auto* tree = popup<CGetGold>()) {
        tree->RefreshData(answer.usesToday, answer.hearts, answer.heartSeconds);
        tree->showInfo();
    }
    endWait();
}

}  // namespace

// The answer to a refresh too.
void NetWorker::_msg_Function_Myster_Shop_Info(MessageView message) {
    const auto answer = decode<MSG_RESP_MYSTERYSHOP_INFO>(message);
    ShopState& shop = player().shop();
    shop.mysteryRefreshesToday = answer.refreshesToday;
    // The whole stock is replaced, so the indexes in later purchase answers refer to this list.
    shop.mysteryStock.entries.assign(answer.entries.begin(), answer.entries.end());
    shop.mysteryStock.freeRefresh.start(answer.freeRefreshSeconds);
    if (auto* screen = existingScreen<CShopMain>()) screen->showMysteryList();
    endWait();
}

// The answer names the entry that it exchanged.
void NetWorker::_msg_Function_Myster_Shop_Buy(MessageView message) {
    const auto answer = decode<MSG_RESP_MYSTERYSHOP_BUY>(message);
    std::vector<MSG_MYSTERYSHOP_DB>& entries = player().shop().mysteryStock.entries;
    // The index comes from the server and is checked before use: with 5 entries, 0 to 4 pass and 5
    // is ignored, though the wait still ends.
    if (answer.index < entries.size()) {
        MSG_MYSTERYSHOP_DB& entry = entries[answer.index];
        // An unlimited entry keeps its marker; any other takes the server's remaining count
        // instead of subtracting one.
        if (entry.exchangesLeft != MSG_MYSTERYSHOP_DB::kUnlimited) entry.exchangesLeft = answer.exchangesLeft;
        if (auto* screen = existingScreen<CShopMain>()) screen->callExchangeItems(answer.index);
    }
    endWait();
}

void NetWorker::_msg_Function_RespUpdateItem(MessageView message) {
    const MSG_ITEM_DB item = decode<MSG_RESP_UPDATE_ITEM>(message).item;
    player().setItemNums(item.id, item.count, false);
}

void NetWorker::_msg_Function_RespObtainMoney(MessageView message) {
    const auto answer = decode<MSG_RESP_OBTAIN_MONEY>(message);
    overlay().setFloatingScreenTip(formatText(kGoldObtained, int32_t{answer.goldObtained}), {320, 480},
                                   colors::kYellow);
    // Also ends the wait, which is why there is no endWait here.
    showMoneyTree(answer);
    if (auto* advance = currentScreen<CHeroAdvance>()) advance->refreshDemandInfo(true);
    if (auto* evolution = currentScreen<CHeroEvolution>()) evolution->RefreshGold();
}

void NetWorker::_msg_Function_RespObtainMoneyInfo(MessageView message) {
    showMoneyTree(decode<MSG_RESP_OBTAIN_MONEY_INFO>(message));
}

void NetWorker::_msg_Function_RespShopBuy(MessageView message) {
    // The answer does not name its offer: the request it settles does.
    const auto asked = answered<MSG_REQUEST_SHOP_BUY>();
    if (!decode<MSG_RESP_SHOP_BUY>(message).granted()) {
        showMessage(texts::kRequestFailed);
    } else if (asked) {
        // The answer carries no count, so the client adds the purchase itself: an offer bought
        // twice goes to 3. The next full purchase list overwrites this.
        player().setBuyTimes(asked->offerId, player().getBuyTimes(asked->offerId) + 1);
        if (auto* shop = existingScreen<CShopMain>()) shop->RefreshBuyTimes(asked->offerId);
    }
    endWait();
}

void NetWorker::_msg_Function_RespPlayerDataShopPurchases(MessageView message) {
    const auto answer = decode<MSG_RESP_PLAYER_DATA_SHOP_PURCHASES>(message);
    // Cleared first, so that an offer missing from the new list does not keep its old count.
    player().clearBuyTimes();
    for (const OfferPurchases offer : answer.offers()) player().setBuyTimes(offer.offerId, offer.purchases);
    if (auto* shop = existingScreen<CShopMain>()) shop->refreshItemOffers();
}

void NetWorker::_msg_Function_Resp_UseItem(MessageView message) {
    const auto answer = decode<MSG_RESP_ITEM_USE>(message);
    // An item id of 0 marks a failed use, so it is tested before any reward is shown.
    if (answer.itemId == 0) {
        showMessage(texts::kRequestFailed);
    } else if (auto* items = existingScreen<ItemMain>()) {
        ItemMain_Bag::getItemReward(answer);
        items->RefreshItemBagNum(answer.itemId);
    }
    endWait();
}
