/*
 * Runs the shop's three views under one tab bar. The bar's selection and m_currentTab are kept
 * apart: ChangeShopTitleState moves the bar at once, while setShopType changes m_currentTab and
 * the visible view. For the mystery shop the two can differ while its list is being fetched, until
 * showMysteryList brings the view up. A timer drives the countdown and badge of the free draw, and
 * other methods hand calls on to the view concerned.
 */
#include "shop/store/CShopMain.h"

#include "data/player/CPlayer.h"
#include "engine/services/Settings.h"
#include "home/CMainMenu.h"
#include "home/FeatureLevels.h"
#include "net/Requests.h"
#include "shop/store/EggShop.h"
#include "shop/store/ItemShop.h"
#include "shop/store/MysteryRefresh.h"
#include "shop/store/MysteryShop.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kEggsTab{40041};
constexpr TextId kItemsTab{40294};
constexpr TextId kMysteryTab{40340};

bool requireLevelOf(ShopTab tab) {
    if (tab == ShopTab::Eggs) return requireLevel(kSummonLevel);
    return tab != ShopTab::Mystery || requireLevel(kMysteryShopLevel);
}

bool canSummon() {
    return player().getLvl() >= kSummonLevel;
}

/// The captions get their colours with the first switch of tabs; until then only the chosen one is set to
/// 24, and the others keep their style's size.
void showUnswitchedTabs(const TabBar& tabs) {
    // The loop has no count of its own: it ends at the first index for which the bar has no
    // button.
    for (int tab = 0; const CJXButton* button = tabs.button(tab); ++tab) {
        CJXLabelFont* caption = captionOf(button);
        if (!caption) continue;
        const bool chosen = tab == tabs.selected();
        caption->setColor(chosen ? colors::kWhite : colors::kGray);
        caption->setFontSize(chosen ? 24 : fontSpecOf(caption->getStyle()).size);
    }
}

void hideMenuBadge() {
    if (CMainMenu* menu = mainMenu()) menu->setShopTipShow(false);
}

}  // namespace

bool CShopMain::init() {
    logInfo("CShopMain::init");
    if (!MenuScreen::init()) return false;
    m_eggs = addChild(EggShop::create());
    m_items = addNode(this, ItemShop::create(), {}, {.hidden = true});
    m_mystery = addNode(this, MysteryShop::create(), {}, {.hidden = true});
    buildTabs();
    // The timer is started last, as _eggTimeUpdate uses both the egg view and the badge that
    // buildTabs makes.
    schedule("free draw", 1, [this] { _eggTimeUpdate(); });
    return true;
}

void CShopMain::buildTabs() {
    Node* layer = addCenterLayer(this, kPinTop, {320, 454});
    m_tabs = addTabBar(layer, {100, 802},
                       {.captions = {kEggsTab, kItemsTab, kMysteryTab},
                        .chosenColor = colors::kOrange,
                        .font = FontStyle::Text28,
                        .onTap = [this](int tab) { _onShopMainBtnClick(static_cast<ShopTab>(tab)); },
                        .otherColor = colors::kWhite,
                        .restylesOnRepeat = true,
                        .spacing = 155});
    showUnswitchedTabs(*m_tabs);
    m_eggBadge = addBadge(m_tabs->button(codeOf(ShopTab::Eggs)), {55, 25});
    m_mysteryBadge = addBadge(m_tabs->button(codeOf(ShopTab::Mystery)), {55, 25});
    refreshMysteryBadge();

    addButton(layer, "btn_23.png", {560, 805},
              {.icon = "Recharge.png", .onClick = [] { popups().show(PopupKind::Recharge); }, .scale = 1.1f});
}

// Tabs

void CShopMain::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) {
        // The tab is put back while the screen closes, so that the next showing starts from the
        // resting tab. m_btOpenTab is reset as well, which makes a call of setOpenTab count for
        // one showing only.
        const ShopTab restingTab = canSummon() ? ShopTab::Eggs : ShopTab::Items;
        if (m_currentTab != restingTab) ChangeShopTitleState(restingTab);
        m_btOpenTab = ShopTab::Eggs;
        return;
    }
    // Eggs is also the default request. A player below the summon level therefore stays on the
    // current tab, instead of running into the level check of ChangeShopTitleState without having
    // asked for the tab.
    if (m_btOpenTab != ShopTab::Eggs || (canSummon() && m_currentTab != ShopTab::Eggs)) {
        ChangeShopTitleState(m_btOpenTab);
    }
    showFigures();
    setShowAction(true);
}

void CShopMain::refreshAfterReconnect() {
    showFigures();
    m_items->refreshOffers();
    // With the list due again, this asks for a new one, and showMysteryList rebuilds the open view
    // when it comes.
    if (m_currentTab == ShopTab::Mystery) openMysteryShop();
}

void CShopMain::showFigures() {
    m_eggs->showFriendshipPoints();
    m_eggs->showDrawsUntilGuaranteed();
    refreshMysteryBadge();
    _eggTimeUpdate();
}

void CShopMain::_onShopMainBtnClick(ShopTab tab) {
    popups().noticeGuideContinue();
    if (tab != m_currentTab) ChangeShopTitleState(tab);
}

void CShopMain::ChangeShopTitleState(ShopTab tab) {
    // The level is checked before the bar moves, so a refused tab leaves both the selection and
    // the view as they were.
    if (!requireLevelOf(tab)) return;
    // Asked for again, the chosen tab still turns the others white, as any choice of a tab does.
    m_tabs->select(codeOf(tab));
    if (tab == ShopTab::Mystery) {
        openMysteryShop();
    } else {
        setShopType(tab);
    }
}

void CShopMain::openMysteryShop() {
    // A due list is asked for first, and the old view stays until showMysteryList is called;
    // otherwise the list at hand is shown at once. Either way the refresh flag is cleared, which
    // takes the badge off the tab.
    if (m_mysteryList.isDue()) {
        sendAndWait(MSG_REQUEST_MYSTERYSHOP_INFO{});
    } else {
        setShopType(ShopTab::Mystery);
    }
    Settings::setInt(kMysteryRefreshKey, 0);
    refreshMysteryBadge();
}

void CShopMain::setShopType(ShopTab tab) {
    // The exchange stores the new tab and hands back the old one, so asking for the tab already
    // stored ends here and its view is not shown a second time.
    if (std::exchange(m_currentTab, tab) == tab) return;
    if (tab == ShopTab::Mystery && !requireLevel(kMysteryShopLevel)) return;
    m_eggs->setVisible(tab == ShopTab::Eggs);
    m_items->setShow(tab == ShopTab::Items);
    m_mystery->setShow(tab == ShopTab::Mystery);
}

void CShopMain::refreshMysteryBadge() {
    m_mysteryBadge->setVisible(Settings::getInt(kMysteryRefreshKey) == 1 &&
                               player().getLvl() >= kMysteryShopLevel);
}

// Summon eggs

void CShopMain::_eggTimeUpdate() {
    const int64_t seconds = player().shop().freeDraw.remaining();
    // This comes before the visibility test because the menu's badge has to go even while the shop
    // is hidden.
    if (seconds > 0) hideMenuBadge();
    if (!isVisible()) return;
    m_eggs->showFreeDrawIn(seconds);
    if (seconds == 0) m_eggBadge->setVisible(canSummon());
}

void CShopMain::refreshFriendship() {
    m_eggs->showFriendshipPoints();
    m_eggBadge->setVisible(false);
    if (Settings::getInt(kMysteryRefreshKey) == 0) hideMenuBadge();
}

void CShopMain::sentTwisted(EggKind kind) {
    m_eggs->summon(kind);
}

void CShopMain::setEggwillOut() {
    m_eggs->showDrawsUntilGuaranteed();
}

// The item shop

void CShopMain::sentBuyItemMsg(uint16_t shopId) {
    m_items->buy(shopId);
}

void CShopMain::RefreshBuyTimes(uint16_t shopId) {
    m_items->completePurchase(shopId);
}

void CShopMain::refreshItemOffers() {
    m_items->refreshOffers();
}

// The mystery shop

void CShopMain::showMysteryList() {
    // Marked first, so that the next choice of the tab shows this list without another request.
    m_mysteryList.markDone();
    m_mystery->buildList();
    // The player may have chosen another tab while the list was on its way.
    if (m_tabs->selected() == codeOf(ShopTab::Mystery)) setShopType(ShopTab::Mystery);
}

void CShopMain::sendExchangeRequest() {
    m_mystery->requestExchange();
}

void CShopMain::callExchangeItems(uint8_t index) {
    m_mystery->completeExchange(index);
}

void CShopMain::refreshGodJade() {
    m_mystery->showGodJade();
}
