/*
 * Lists the offers of the static shop table and sells them. Each cell's two changing labels are
 * kept in m_labels by offer id, so that refreshOffer can rewrite the count and price without
 * rebuilding the list. A tap leads to buy, which checks what it can on the client and sends the
 * request; completePurchase then shows the goods and refreshes that one offer.
 */
#include "shop/store/ItemShop.h"

#include "data/Lookup.h"
#include "data/managers/CVipManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "net/Requests.h"
#include "net/protocol/ShopRecords.h"
#include "shop/StaminaLimit.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonReward.h"

namespace {

constexpr TextId kPurchasesLeft{40449};  // %d
constexpr TextId kNoPurchasesLeft{40450};
constexpr int kPriceTag = 1;

// For stamina the VIP row sets the limit in place of the offer's own, and without a row it is 0.
// The result stops at 0: a limit of 5 after 7 purchases gives 0, not -2.
int purchasesLeft(const T_ShopInfo& offer) {
    int limit = offer.dailyLimit;
    if (offer.goods == ShopGoods::Stamina) limit = playerVip() ? playerVip()->staminaPurchases : 0;
    return std::max(limit - player().getBuyTimes(offer.id), 0);
}

/// False for a hero that the tables lack.
bool addGoods(Node* cell, const T_ShopInfo& offer) {
    constexpr Vec2 kIconAt{66, 58};
    Sprite* frame = addPicture(cell, "ActiveAwardItemBG.png", kIconAt);
    const RewardType type = rewardTypeOf(RewardSource::ShopPurchase, offer.goods);
    const TextId name = rewardName(type, offer.goodsId);
    // A hero without a name is one that the tables lack, so this returns before a frame or picture
    // is asked for.
    if (type == RewardType::Hero) {
        if (name == TextId::None) return false;
        SetHeroFrame(frame, offer.goodsId);
    }

    // Heroes and items are drawn at full size, other goods at 1.2 times theirs. Of those others,
    // only stamina gets its name written beside the picture.
    const bool fillsSlot = type == RewardType::Hero || type == RewardType::Item;
    Sprite* icon = addPicture(cell, "", kIconAt, {.scale = fillsSlot ? 1 : 1.2f});
    if (type != RewardType::None) setRewardPicture(icon, type, offer.goodsId);
    addLabel(cell, FontStyle::Number28, offer.count, {106, 30}, {.anchor = anchors::kRight, .maxWidth = 80});

    addPicture(cell, "CommonBg_3.png", {240, 80}, {.scale = 0.85f});
    if (fillsSlot || type == RewardType::Stamina) {
        addLabel(cell, FontStyle::Text22, name, {294, 80}, {.box = {300, 50}, .maxWidth = 195});
    }
    return true;
}

}  // namespace

bool ItemShop::init() {
    if (!CJXUpdateLayer::init()) return false;
    _createItemView();
    return true;
}

void ItemShop::_createItemView() {
    std::vector<const T_ShopInfo*> offers;
    // The offers are gathered as pointers into the table, because the list asks for its cells by
    // index.
    for (const auto& [id, offer] : CStaticDB::Instance()->shopOffers()) offers.push_back(&offer);

    m_list = addList(addCenterLayer(this, kPinBottom, {320, 474}), {15, 175},
                     {.baseLine = true, .cell = {615, 117}, .view = {615, 580 + GetAdaptiveAddHeight()}});
    fillList(m_list, offers.size(), [&](Node* cell, int index) { _createItemCell(cell, *offers[index]); });
}

void ItemShop::_createItemCell(Node* cell, const T_ShopInfo& offer) {
    addPicture(cell, "btn_7.png", {305, 58});
    // A cell without known goods gets neither a button nor labels, so it cannot be bought from,
    // and refreshOffer passes over it for want of an entry in m_labels.
    if (!addGoods(cell, offer)) return;

    CJXButton* button = addButton(
        cell, "new_ui/btn_19.png", {520, 58},
        {.inList = true, .onClick = [this, id = offer.id] { buy(id); }, .scale = 0.9f, .tag = offer.id});
    addPicture(button, "Icon_Diamonds.png", {-40, 0}, {.scale = 0.55f});
    // The labels start empty and have to be stored before refreshOffer runs, which finds them
    // through m_labels.
    m_labels[offer.id] = {
        addLabel(cell, FontStyle::Text22, "", {144, 36}, {.anchor = anchors::kLeft, .color = colors::kGold}),
        addLabel(button, FontStyle::Number30, "", {20, 0}, {.maxWidth = 80, .tag = kPriceTag})};
    refreshOffer(offer);
}

void ItemShop::refreshOffer(const T_ShopInfo& offer) {
    const OfferLabels* labels = findIn(m_labels, offer.id);
    if (!labels) return;
    labels->purchasesLeft->setString(formatText(kPurchasesLeft, purchasesLeft(offer)));
    // The stamina price depends on how often it has been bought, so the price label is rewritten
    // along with the count.
    labels->price->setString(offer.goods == ShopGoods::Stamina ? staminaPrice(player().getBuyTimes(offer.id))
                                                               : offer.price);
}

void ItemShop::refreshOffers() {
    for (const auto& [id, offer] : CStaticDB::Instance()->shopOffers()) refreshOffer(offer);
}

// The counts may have changed since the tab was last shown: at a login, or with the VIP level that sets the
// stamina purchases.
void ItemShop::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) return;
    refreshOffers();
    slideCellsIn(m_list);
}

// The checks run from diamonds through the stamina limit and the purchases left to hero slots, and
// the first that fails ends the call, so the player gets one reason at a time and nothing is sent.
void ItemShop::buy(uint16_t shopId) {
    const T_ShopInfo* offer = CStaticDB::Instance()->getShopInfo(shopId);
    if (!offer) return;
    // The answer names no offer: the player waits for the purchase in flight.
    if (waitsForLike<MSG_REQUEST_SHOP_BUY>()) return;

    // The table's price even for stamina: whether the risen price can be paid is left to the server.
    if (offer->currency == ShopCurrency::Diamonds && player().getCredit() < offer->price) {
        return showMessage(texts::kNotEnoughDiamonds, TipType::GoRecharge, texts::kRequestFailed);
    }
    if (offer->goods == ShopGoods::Stamina && player().getManual() >= kStaminaLimit) {
        return showMessage(kStaminaAtLimit, TipType::ShopCurrencyShort, texts::kRequestFailed);
    }
    // Counted afresh from the player's model, not read from the label, which may be older.
    if (purchasesLeft(*offer) == 0) return showMessage(kNoPurchasesLeft);
    if (offer->goods == ShopGoods::Hero && !player().isHeroGridsEnough(heroSlotsFor(offer->count))) return;
    sendAndWait(MSG_REQUEST_SHOP_BUY{{}, shopId});
}

void ItemShop::completePurchase(uint16_t shopId) {
    const T_ShopInfo* offer = CStaticDB::Instance()->getShopInfo(shopId);
    if (!offer) return;
    showReward(RewardSource::ShopPurchase, texts::kPurchaseDone, offer->goods, offer->count, offer->goodsId);
    // The count must have been raised in the player's model before this call, for refreshOffer
    // reads it there. For stamina the next price appears at the same time.
    refreshOffer(*offer);
}
