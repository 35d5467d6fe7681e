/*
 * Lays out the tab from the mystery stock in the player's model and sends the player's exchanges
 * and paid refreshes to the server. init makes the header and an empty layer; buildList fills that
 * layer, can be called again for a new stock, and starts the timer of the free refresh. An
 * exchange goes from the click through a confirmation to requestExchange, which sends the index
 * kept in m_chosenIndex; completeExchange then shows the outcome. Counts and prices are read from
 * the model, so it must be up to date before buildList or completeExchange runs.
 */
#include "shop/store/MysteryShop.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "engine/services/Settings.h"
#include "framework/CGameManager.h"
#include "framework/util/TimeUtil.h"
#include "heroes/detail/CHeroInfo.h"
#include "heroes/growth/HeroRefing.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "home/FeatureLevels.h"
#include "net/Requests.h"
#include "shop/store/CShopMain.h"
#include "shop/store/MysteryRefresh.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kExchangesLeft{40319};
constexpr TextId kNoLimit{40323};
constexpr TextId kExchangeTitle{40349};
constexpr TextId kConfirmExchange{40352};  // %d: price, %s: currency
constexpr TextId kNoRefreshesLeft{40451};
constexpr TextId kOfferRefining{40737};

constexpr std::string_view kFreeRefreshTimer = "free refresh";

// Tags, by the cell's index where one is added.
constexpr int kBackgroundTag = 100;
constexpr int kExchangeIconTag = 1;
constexpr int kExchangesLeftTag = 1000;
constexpr int kRefreshTag = 101;

// A value outside the three enumerators falls out of the switch and gives RewardType::None.
RewardType currencyOf(const MSG_MYSTERYSHOP_DB& goods) {
    switch (goods.currency) {
        case MysteryCurrency::Gold: return RewardType::Gold;
        case MysteryCurrency::Diamonds: return RewardType::Diamonds;
        case MysteryCurrency::GodJade: return RewardType::GodJade;
    }
    return RewardType::None;
}

// True lets the exchange go on to its confirmation. God jade is compared here, and an exact
// balance is enough: a price of 50 passes with 50 held. A currency that is none of the three
// passes too.
bool requirePrice(const MSG_MYSTERYSHOP_DB& goods) {
    const int64_t price = goods.price;
    if (goods.currency == MysteryCurrency::Gold) return requireGold(price, texts::kNoticeTitle);
    if (goods.currency == MysteryCurrency::Diamonds) return requireDiamonds(price, texts::kNoticeTitle);
    if (goods.currency != MysteryCurrency::GodJade || player().getGodJade() >= price) return true;
    showMessage(kOfferRefining, TipType::GoRefining, texts::kNoticeTitle);
    return false;
}

// Clamped at zero, because _OnRefreshClick compares with exactly 0: a limit of 3 with 4 used gives
// 0, not -1.
int refreshesLeft() {
    const int limit = CStaticDB::Instance()->getPlayerAttLimit(E_Att_Limit_Type::MysteryShopRefreshes);
    return std::max(limit - player().shop().mysteryRefreshesToday, 0);
}

int refreshPrice() {
    return mysteryRefreshPrice(player().shop().mysteryRefreshesToday);
}

// A reference into the model, whose length can differ from that of m_entries once the stock has
// changed. Click and completion therefore check their index against both.
const std::vector<MSG_MYSTERYSHOP_DB>& stock() {
    return player().shop().mysteryStock.entries;
}

const ServerCountdown& freeRefresh() {
    return player().shop().mysteryStock.freeRefresh;
}

// An id that the item table lacks shows nothing.
void showExchangedGoods(const MSG_MYSTERYSHOP_DB& goods) {
    const T_ItemInfo* item = CStaticDB::Instance()->getItemInfo(goods.itemId);
    if (!item) return;
    // The reward list would read the kind of an item fragment as "hero".
    const ItemKind kind = item->kind == ItemKind::ItemFragment ? ItemKind::Material : item->kind;
    showReward(RewardSource::ShopExchange, texts::kExchangedTitle, kind, goods.count, goods.itemId);
}

}  // namespace

// Building

bool MysteryShop::init() {
    if (!CJXUpdateLayer::init()) return false;
    // Stays empty until buildList, which clears and refills this layer alone and so leaves the
    // header as it is.
    m_stock = addCenterLayer(this, kPinBottom, {320, 474});
    buildHeader();
    return true;
}

void MysteryShop::buildHeader() {
    Node* row = addGroup(addCenterLayer(this, kPinTop, {320, 444}), {0, 750});
    addPicture(row, "MysteryShopSmallBg.png", {320, 0});
    addPicture(row, "MysterySubBg.png", {290, 0});
    addPicture(row, "HaveGoldJadeNums.png", {125, 0});
    m_godJade = addLabel(row, FontStyle::Number30, "", {290, 0},
                         {.align = HAlign::Center, .box = {130, 50}, .maxWidth = 130});
    showGodJade();
    CJXButton* refine =
        addButton(row, "new_ui/btn_6.png", {535, 0}, {.onClick = _onGotoRefingClicked, .scale = 1.1f});
    addPicture(refine, "RefingIcon.png", {}, {.scale = 0.9f});
}

void MysteryShop::showGodJade() {
    m_godJade->setString(player().getGodJade());
}

// The tab can be shown before a stock has arrived, and m_list is null until then.
void MysteryShop::setUpdate(bool show, unsigned /*arg*/) {
    if (show && m_list) slideCellsIn(m_list);
}

// Starts from nothing on every call. The entries are reset together with the removal of the old
// widgets, since they point to those, and they have their full size before a cell is built, since
// _createMysteryCell writes into m_entries[index].
void MysteryShop::buildList() {
    m_entries.assign(stock().size(), {});
    m_stock->removeAllChildren();
    m_list = addList(m_stock, {5, 175},
                     {.baseLine = true, .cell = {640, 118}, .view = {640, 510 + GetAdaptiveAddHeight()}});
    // An index is kept and sent in 8 bits, so the stock may hold 256 entries at most.
    fillList(m_list, m_entries.size(),
             [this](Node* cell, int index) { _createMysteryCell(cell, static_cast<uint8_t>(index)); });
    // The footer comes first: it creates the m_countDown label that _freeCountDown writes to.
    buildFooter();
    _freeCountDown();
}

void MysteryShop::_createMysteryCell(Node* cell, uint8_t index) {
    Entry& entry = m_entries[index];
    const MSG_MYSTERYSHOP_DB goods = stock()[index];
    addPicture(cell, "MysteryShopViewBg.png", {315, 59}, {.scale = 0.98f, .tag = kBackgroundTag + index});
    addGoodsIcon(cell, goods);
    addPicture(cell, "CommonBg_3.png", {232, 82}, {.scale = 0.75f});
    addLabel(cell, FontStyle::Text26, rewardName(RewardType::Item, goods.itemId), {232, 82},
             {.maxWidth = 180});

    addPicture(cell, "ShopNum_BG.png", {232, 37});
    addPicture(cell, currencyPicture(currencyOf(goods)), {158, 37}, {.scale = 0.5f});
    addLabel(cell, FontStyle::Number26, uint32_t{goods.price}, {185, 37},
             {.anchor = anchors::kLeft, .maxWidth = 135});

    addLabel(cell, FontStyle::Text20, kExchangesLeft, {395, 76});
    entry.exchangesLeft = addLabel(cell, FontStyle::Number26, "", {395, 44},
                                   {.maxWidth = 110, .tag = kExchangesLeftTag + index});
    entry.button =
        addButton(cell, "new_ui/btn_6.png", {535, 59},
                  {.inList = true, .onClick = [this, index] { _OnExchangeClick(index); }, .tag = index});
    entry.icon = addPicture(entry.button, "ExtrangeIcon.png", {}, {.tag = kExchangeIconTag});
    // Comes last, as it writes to the label, the button and the icon stored just above.
    showExchangesLeft(entry, goods);
}

void MysteryShop::addGoodsIcon(Node* cell, const MSG_MYSTERYSHOP_DB& goods) {
    addRewardSlot(cell, {72, 59},
                  {.bubble = true,
                   .bubbleSwipe = ItemBubbleSwipe::EitherAxis,
                   .frame = {.heroQuality = true, .tagged = true},
                   .nameWidth = 0,
                   .onHeroClick = OnOpenHeroResumeBtnClickes,
                   .scale = 0.9f,
                   .source = RewardSource::ItemUse})
        ->show(RewardType::Item, goods.itemId, goods.count);
}

// Works in one direction: at zero the button is disabled and greyed, but no branch enables it
// again. An entry that has regained exchanges needs new widgets from buildList.
void MysteryShop::showExchangesLeft(const Entry& entry, const MSG_MYSTERYSHOP_DB& goods) {
    const uint8_t left = goods.exchangesLeft;
    entry.exchangesLeft->setString(left == MSG_MYSTERYSHOP_DB::kUnlimited ? Caption(kNoLimit)
                                                                          : Caption(left));
    if (left != 0) return;
    entry.button->setStateEnabled(false);
    entry.button->setColor(colors::kGray);
    setPicture(entry.icon, "AlreadyExtrange.png");
}

// Refreshes left and price are read once, here. They change on screen when buildList makes the
// footer anew.
void MysteryShop::buildFooter() {
    Node* row = addGroup(m_stock, {0, 146});
    addPicture(row, "refreshtimeIcon.png", {72, 0});
    m_countDown =
        addLabel(row, FontStyle::Number30, GetDisplayTime_Hour(0), {130, 0}, {.anchor = anchors::kLeft});
    addPicture(row, "RefreshtimesIcon.png", {402, 0});
    addLabel(row, FontStyle::Number30, refreshesLeft(), {465, 0});

    CJXButton* refresh =
        addButton(row, "new_ui/btn_6.png", {550, 0},
                  {.onClick = [this] { _OnRefreshClick(); }, .scale = 0.9f, .tag = kRefreshTag});
    addPicture(refresh, "Icon_Diamonds.png", {-34, 0}, {.scale = 0.55f});
    addLabel(refresh, FontStyle::Number30, refreshPrice(), {20, 0}, {.tag = kRefreshTag});
}

// The free refresh

void MysteryShop::_freeCountDown() {
    // Stops the timer of an earlier list, which would otherwise run on when the new stock has no
    // countdown.
    unschedule(kFreeRefreshTimer);
    // Without a countdown the label keeps the zero time that buildFooter gave it.
    if (freeRefresh().seconds == 0) return;
    // Written at once, so that the label doesn't show zero until the first tick a second later.
    m_countDown->setString(GetDisplayTime_Hour(static_cast<int>(freeRefresh().remaining())));
    schedule(kFreeRefreshTimer, 1, [this] { _CountDown(); });
}

// Reads the remaining time afresh and keeps no count of its own, so the ticks skipped while the
// parent is hidden need no catching up. The end is also noticed on a tick with the parent visible,
// and the setting is written then, once per countdown.
void MysteryShop::_CountDown() {
    if (!getParent()->isVisible()) return;
    const int64_t seconds = freeRefresh().remaining();
    m_countDown->setString(GetDisplayTime_Hour(static_cast<int>(seconds)));
    if (seconds > 0) return;
    unschedule(kFreeRefreshTimer);
    Settings::setInt(kMysteryRefreshKey, 1);
}

// Exchanging

void MysteryShop::_OnExchangeClick(uint8_t index) {
    if (index >= stock().size() || index >= m_entries.size()) return;
    // The message box is given texts and a type but no index, so the choice waits here for
    // requestExchange.
    m_chosenIndex = index;
    const MSG_MYSTERYSHOP_DB goods = stock()[index];
    if (goods.exchangesLeft == 0) return m_entries[index].button->setLayerHighed(true);
    if (!requirePrice(goods)) return;
    const Caption currency = rewardName(currencyOf(goods), 0);
    showMessage(formatText(kConfirmExchange, uint32_t{goods.price}, currency.str()), TipType::MysteryExchange,
                kExchangeTitle);
}

void MysteryShop::requestExchange() const {
    sendAndWait(MSG_REQUEST_MYSTERYSHOP_BUY{{}, m_chosenIndex});
}

// Reads the count left from the model and subtracts nothing itself: the model must hold the new
// count before this call.
void MysteryShop::completeExchange(uint8_t index) {
    if (index >= stock().size()) return;
    const MSG_MYSTERYSHOP_DB goods = stock()[index];
    showExchangedGoods(goods);
    // The goods are shown even if the index has no built cell; just the update of the cell is
    // skipped.
    if (index < m_entries.size() && m_entries[index].button) showExchangesLeft(m_entries[index], goods);
    if (auto* heroes = existingScreen<CHeroList>()) heroes->refreshHeroPatchView();
}

// The other buttons

void MysteryShop::_OnRefreshClick() {
    // The daily limit is tested before the price, so a player with no refreshes left isn't asked
    // for diamonds.
    if (refreshesLeft() == 0) return showMessage(kNoRefreshesLeft, TipType::MysteryRefreshRecharge);
    if (requireDiamonds(refreshPrice())) _callMysteryRefresh();
}

// The refreshes used and the price come with the new list.
void MysteryShop::_callMysteryRefresh() {
    sendAndWait(MSG_REQUEST_MYSTERYSHOP_REFRESH{});
}

void MysteryShop::_onGotoRefingClicked() {
    // The guide goes on even if the level check below ends the visit.
    popups().noticeGuideContinue();
    if (!requireLevel(kRefiningLevel)) return;
    if (auto* heroes = menuScreen<CHeroList>()) heroes->delSel();
    mainMenu()->setLayerState(MenuState::Refining);
    // Looked up after the menu has changed its state, and told about the way back if the screen
    // exists by then.
    if (auto* refining = existingScreen<HeroRefing>()) refining->returnToMysteryShop();
}

void MysteryShop::OnOpenHeroResumeBtnClickes(uint16_t heroId) {
    auto* detail = menuScreen<CHeroInfo>();
    // Left before the shop is hidden, so that without a detail screen the shop stays in view.
    if (!detail) return;
    existingScreen<CShopMain>()->setShow(false);
    detail->setOpener(HeroInfoOpener::MysteryShop);
    detail->showHeroInfoByBaseId(heroId, false);
    gameManager().runScene(E_Scene_State::MainMenu);
}
