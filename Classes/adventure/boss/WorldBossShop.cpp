/*
 * Lists the goods that world-boss coins buy, sends a purchase by goods id, and shows the reward
 * when the server confirms it. createBossShopView copies the answer into m_ShopInfos before it
 * builds the cells, because the cells and later the exchange clicks find their goods there by
 * index. The number of coins lives in the player model; refreshBosscoin has to be called after a
 * change to redraw it and to switch the exchange buttons.
 */
#include "adventure/boss/WorldBossShop.h"

#include "adventure/dungeons/DropSlots.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "net/Requests.h"
#include "net/protocol/WorldBossRecords.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonReward.h"

namespace {

constexpr TextId kTooFewCoins{40870};

// From four digits on, the amount is placed further left: 999 stands at x 27, 1000 at 15.
constexpr int kFirstLongAmount = 1000;
constexpr int kExchangeIconTag = 1;
constexpr Rgb kUnsoldNameColor{255, 134, 1};

}  // namespace

bool WorldBossShop::init() {
    logInfo("WorldBossShop::init");
    if (!CJXUpdateLayer::init()) return false;

    addShield(this, 200);
    Sprite* background = addPicture(addCenterLayer(this), "ItemsBG.png", {320, 480});
    addPicture(background, "BossShop.png", {315, 640});
    addPicture(background, "BossShopMoney.png", {138, 33});
    m_coins = addLabel(background, FontStyle::Text24, player().getWorldBossCoins(), {240, 34},
                       {.anchor = anchors::kLeft});
    m_list = addList(background, {17.5f, 50}, {.cell = {640, 130}, .view = {600, 564}});
    addCloseButton(background, {595, 647}, [this] { OnCloseBtnClicked(); });
    return true;
}

void WorldBossShop::setUpdate(bool show, unsigned /*arg*/) {
    // The answer sets m_bViewCreated, not the request, so a shop closed before the answer came
    // asks again when reopened.
    if (show && !m_bViewCreated) sendAndWait(MSG_REQUEST_WORLDBOSS_SHOP_INFO{});
}

void WorldBossShop::createBossShopView(const MSG_RESP_WORLDBOSS_SHOP_INFO& answer) {
    m_ShopInfos.clear();
    m_ExchangeBtns.clear();
    for (size_t index = 0; index < answer.goodsCount(); ++index) {
        // The same index in the answer's four arrays makes one item. T_Reward takes type, amount
        // and id in that order, and swapping the two numbers would be easy to miss.
        const T_Reward reward{RewardType{answer.rewardTypes[index]}, answer.amounts[index],
                              answer.rewardIds[index]};
        m_ShopInfos.push_back({answer.goodsIds[index], reward, answer.prices[index]});
    }
    fillList(m_list, m_ShopInfos.size(), [this](Node* cell, int index) { _createcell(cell, index); });
    m_bViewCreated = true;
}

void WorldBossShop::_createcell(Node* cell, size_t index) {
    const Goods& goods = m_ShopInfos[index];
    addPicture(cell, "WorldBossBg.png", {310, 57});
    RewardSlot* slot = addRewardSlot(cell, {85, 62},
                                     {.amountAt = {goods.reward.amount >= kFirstLongAmount ? 15 : 27, -28},
                                      .bubble = true,
                                      .frame = {.heroScale = 0.9f, .heroQuality = true, .tagged = true},
                                      .nameAt = {70, 26},
                                      .nameWidth = 280,
                                      .onHeroClick = [this](uint16_t heroId) {
                                          leaveForHeroDetail(*this, HeroInfoOpener::BossShop, heroId);
                                      }});
    slot->nameLabel()->setAnchorPoint(anchors::kLeft);
    slot->show(goods.reward);
    slot->icon()->setPosition({0, 1});  // a point above the frame's middle
    // A hero that the tables lack gets no price and no exchange, and its name keeps its first colour.
    if (goods.reward.type == RewardType::Hero && !CStaticDB::Instance()->getHeroInfo(goods.reward.id)) {
        return slot->nameLabel()->setColor(kUnsoldNameColor);
    }

    addLabel(cell, FontStyle::Text24, goods.price, {300, 30}, {.anchor = anchors::kLeft});
    CJXButton* exchange = addButton(
        cell, "new_ui/btn_6.png", {520, 65},
        {.onClick = [this, index] { OnExchangeBtnClicked(index); }, .tag = static_cast<int>(index)});
    addPicture(exchange, "ExtrangeIcon.png", {}, {.tag = kExchangeIconTag, .z = 1});
    // A skipped hero leaves this list shorter than m_ShopInfos, so a position here is no index
    // into the goods. The click uses the index it captured.
    m_ExchangeBtns.push_back(exchange);
}

void WorldBossShop::OnExchangeBtnClicked(size_t index) {
    const Goods& goods = m_ShopInfos[index];
    // Coins equal to the price are enough. Too few end here with a message and no request.
    if (player().getWorldBossCoins() < goods.price) {
        return showMessage(kTooFewCoins, TipType::BossShopExchange, texts::kNoticeTitle);
    }
    sendAlone(MSG_REQUEST_WORLDBOSS_SHOP_BUY{{}, goods.id});
}

void WorldBossShop::RespWordShopBuy(uint16_t goodsId) {
    const auto goods = std::ranges::find(m_ShopInfos, goodsId, &Goods::id);
    // An id that is not among the listed goods brings up no reward window.
    if (goods == m_ShopInfos.end()) return;
    showRewards(RewardSource::General, texts::kExchangedTitle, std::array{goods->reward});
}

void WorldBossShop::refreshBosscoin() {
    const int32_t coins = player().getWorldBossCoins();
    m_coins->setString(coins);
    // One coin is enough to enable the buttons, whatever the prices: with 10 coins and a price of
    // 50 the click still goes through to the check in OnExchangeBtnClicked.
    for (CJXButton* button : m_ExchangeBtns) button->setStateEnabled(coins > 0);
}

void WorldBossShop::OnCloseBtnClicked() {
    playClick();
    setShow(false, 0);
}
