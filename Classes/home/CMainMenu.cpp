/*
 * Runs the menu hub: it builds the frame once, makes screens on demand and swaps them in stages.
 * setLayerState makes the target, raises the touch shield, records both states and starts the old
 * screen's exit; setLayerShow then shows the new screen and hides the old, and closeLayerChgShield
 * lowers the shield. Bottom bar buttons and the back key lead into setLayerState, while the
 * refresh methods pass model changes on to the top bar, the profile and the badges.
 */
#include "home/CMainMenu.h"

#include "adventure/entry/CReinSel.h"
#include "data/managers/MarketActManager.h"
#include "data/managers/StoreManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/rows/Codes.h"
#include "framework/CGameManager.h"
#include "framework/overlay/CStateCenter.h"
#include "heroes/detail/CHeroInfo.h"
#include "heroes/formation/CHeroMenu.h"
#include "heroes/list/CHeroList.h"
#include "home/BadgeRules.h"
#include "home/CMoneyActionMg.h"
#include "home/CTeamDisplay.h"
#include "home/MenuBottomBar.h"
#include "home/MenuTopBar.h"
#include "home/ScreenCatalogue.h"
#include "home/records/PlayerInfoFrame.h"
#include "net/Requests.h"
#include "net/protocol/LoginDataRecords.h"
#include "net/protocol/MailRecords.h"
#include "shop/activities/CActivitiesMain.h"
#include "shop/activities/CEatPeach.h"
#include "shop/recharge/CGetGold.h"
#include "shop/store/CShopMain.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kNothingOnSale{40546};
constexpr TextId kStoreNotReady{40873};

constexpr int kBackgroundZ = -1;
constexpr int kBarZ = 1;
constexpr int kPlayerInfoZ = 4;
constexpr int kTouchWatcherZ = 5;
constexpr int kTouchEffectZ = 9999;
// A screen's tag is this plus its state code, so code 3 gives 1003.
constexpr int kFirstScreenTag = 1000;

/// Sees every touch before the nodes beneath it do.
class TouchWatcher : public Creatable<TouchWatcher, Node> {
public:
    // The callback returns true to keep a touch from the nodes beneath, and false to let it
    // through.
    bool init(std::function<bool(Vec2)> claims) {
        m_claims = std::move(claims);
        setTouchEnabled(true);
        return true;
    }

    // Visibility is tested first, so a hidden menu neither claims a touch nor draws an effect for
    // it.
    bool onTouchBegan(const Touch& touch) override { return isVisibleInTree() && m_claims(touch.location); }

private:
    std::function<bool(Vec2)> m_claims;
};

MenuState stateOpenedBy(MainButton button) {
    switch (button) {
        case MainButton::Home: return MenuState::Home;
        case MainButton::Formation: return MenuState::Formation;
        case MainButton::Dungeons: return MenuState::DungeonMaps;
        case MainButton::Shop: return MenuState::Shop;
        case MainButton::ItemBag: return MenuState::ItemBag;
    }
    // Reached only by a value outside the five buttons; actionMainBtn then switches nothing.
    return MenuState::None;
}

void openRecharge() {
    const StoreManager* store = StoreManager::Instance();
    // Readiness comes before the count, so that the player hears that nothing is on sale only from
    // a store that is ready.
    if (!store->isReady()) return showRefusal(kStoreNotReady);
    if (store->getGoodsNum() == 0) return showMessage(kNothingOnSale);
    popups().show(PopupKind::Recharge);
}

}  // namespace

CMainMenu* mainMenu() {
    const CGameManager* game = CGameManager::existing();
    return game ? game->getMainMenu() : nullptr;
}

// Building

bool CMainMenu::init() {
    logInfo("CMainMenu::init");
    if (!CJXUpdateLayer::init()) return false;

    buildBackgrounds();
    m_bottomBar =
        addChild(MenuBottomBar::create([this](MainButton button) { OnMainBtnClicked(button); }), kBarZ);
    m_topBar = addChild(MenuTopBar::create([this](InfoButton button) { OnInfoBtnClicked(button); }), kBarZ);
    addChild(CMoneyActionMg::create(), kBarZ);
    m_playerInfo = addChild(PlayerInfoFrame::create(), kPlayerInfoZ);
    hidePlayerInfo();
    // The watcher stands one step above the profile (5 over 4), so it can judge a touch before the
    // profile gets it.
    addChild(TouchWatcher::create([this](Vec2 location) { return onAnyTouch(location); }), kTouchWatcherZ);

    // The refreshes write straight to the bars, so both must exist by now. The counters roll up
    // from 0 to what the player holds.
    refreshName();
    refreshLvl();
    refreshGold(0, player().getGold());
    refreshCredit(0, player().getCredit());
    refreshManual();
    refreshShopTip();

    player().setCompleteAchiMark();
    player().achieveTipInfo();
    overlay().enableAchievementTips();
    player().dailyLogTipInfo(false);
    RequestEatPeach();
    MarketActManager::Instance()->RequestGrowthPlanInfo();
    return true;
}

void CMainMenu::buildBackgrounds() {
    Node* back = addCenterLayer(this);
    back->setZOrder(kBackgroundZ);
    m_commonBackground = addPanel(back, "CommonBg.png", {320, 480}, {640, 960 + GetAdaptiveAddHeight()});
    m_frameBackground = addPanel(back, "AchievementBG.png", {320, 445}, {640, 622});
    m_commonBackground->setVisible(false);
    m_frameBackground->setVisible(false);
    addPicture(back, "Figure_Up.png", {320, 820});
    addPicture(back, "Figure_Down.png", {320, 120});
}

void CMainMenu::createChildLayer(MenuState state) {
    const ScreenEntry* entry = findScreenEntry(state);
    // Asking again for a state already tried does nothing, even if making its screen failed, so
    // callers must still check findScreen for null.
    if (!entry || m_created[codeOf(state)]) return;
    // Set before create() runs, so a request for the same state from inside the screen's own
    // construction returns instead of recursing.
    m_created[codeOf(state)] = true;

    MenuScreen* made = entry->create();
    if (!made) return;
    m_screens[codeOf(state)] = made;
    made->setShow(false, 0);
    addChild(made, entry->traits.z, kFirstScreenTag + codeOf(state));
    // The badge looks the home page up through the hub, so this has to follow its entry in
    // m_screens.
    if (state == MenuState::Home) setPageTipShow();
}

MenuScreen* CMainMenu::findScreen(MenuState state) const {
    // Codes past the last state give null instead of reading beyond the array.
    return codeOf(state) < m_screens.size() ? m_screens[codeOf(state)] : nullptr;
}

// Switching

void CMainMenu::setLayerState(MenuState state) {
    const ScreenEntry* entry = findScreenEntry(state);
    // Choosing the current state again is ignored here, so the screen does not go out and come
    // back in.
    if (!entry || state == m_nLayerState) return;
    // Nothing would lower the shield again if the screen were missing.
    createChildLayer(state);
    if (!findScreen(state)) return;

    // Raised only after every early return above, because each registration needs its
    // closeLayerChgShield to end it.
    overlay().registerShieldControl();
    arrangeFrame(entry->traits);
    const MenuState leaving = m_nLayerState;
    // On the very first switch there is nothing to go back to, so the previous state becomes the
    // new one itself. setLayerShow takes equal states to mean that there is no old screen to hide.
    m_nPrevLayerState = leaving == MenuState::None ? state : leaving;
    m_nLayerState = state;
    // What the tips said was about the screen being left, and would stand over the labels of the next.
    overlay().clearScreenTips();
    prepareScreen(state, leaving);

    if (MenuScreen* old = findScreen(leaving)) {
        // The old screen only starts to leave here; the new one stays hidden until setLayerShow is
        // called. m_nLayerState already names the new screen in the meantime.
        old->setShowAction(false);
    } else {
        // With no old screen there is no exit to wait for, so the new one shows at once.
        findScreen(state)->setShow(true, 0);
    }
    setTitle();
}

void CMainMenu::arrangeFrame(const ScreenTraits& traits) {
    const bool tall = traits.backdrop == Backdrop::TallFrame;
    m_commonBackground->setVisible(traits.backdrop != Backdrop::None);
    m_frameBackground->setVisible(tall || traits.backdrop == Backdrop::Frame);
    // A tall frame is 44 points higher than the plain one (666 against 622), and both grow by the
    // same adaptive height.
    m_frameBackground->setContentSize({640, (tall ? 666 : 622) + GetAdaptiveAddHeight()});
    m_topBar->setVisible(traits.topBar);
}

void CMainMenu::prepareScreen(MenuState state, MenuState leaving) {
    // Runs before the new screen shows, so that it already knows where it was opened from.
    if (state == MenuState::HeroDetail) getHeroInfo()->setPreviousState(leaving);
    // The refining screen works on the hero list's selection.
    if (CHeroList* list = state == MenuState::Refining ? getHeroList() : nullptr) {
        list->setHeroListState(HeroListState::Refine);
        list->initListInfo();
    }
}

void CMainMenu::setLayerShow() {
    // Read first: the new screen may switch on as it shows.
    const MenuState previous = m_nPrevLayerState;
    if (MenuScreen* current = findScreen(m_nLayerState)) current->setShow(true, 0);
    // Without this the screen just shown would be hidden again after a first switch, where both
    // states are equal.
    if (previous == m_nLayerState) return;
    if (MenuScreen* old = findScreen(previous)) old->setShow(false, 0);
}

void CMainMenu::closeLayerChgShield() {
    overlay().unregisterShieldControl();
}

void CMainMenu::setTitle() {
    const ScreenEntry* entry = findScreenEntry(m_nLayerState);
    // A screen without a title leaves the text of the last one standing in the bar.
    if (entry && entry->traits.title != TextId::None) m_topBar->setTitle(currentScreenTitle(*entry));
}

// Buttons, touches and the back key

void CMainMenu::OnMainBtnClicked(MainButton button) {
    playSound(MusicID::MainButton);
    closeHomeBar();
    m_bottomBar->noteTap(button);
    actionMainBtn(button);
}

void CMainMenu::actionMainBtn(MainButton button) {
    const MenuState state = stateOpenedBy(button);
    // The guide is told of the tap before anything can return, so a tap that switches nothing
    // still counts for it.
    popups().noticeGuideContinue();
    if (state == MenuState::None) return;

    auto* formation = existingScreen<CHeroMenu>();
    // Done before the switch, and also when the formation is already current, where setLayerState
    // would do nothing. If the screen is not made yet, setLayerState makes it.
    if (formation && state == MenuState::Formation) formation->initShow();
    setLayerState(state);
    m_bottomBar->choose(button);
}

void CMainMenu::OnInfoBtnClicked(InfoButton button) {
    playSound(MusicID::MainButton);
    closeHomeBar();
    switch (button) {
        case InfoButton::Profile:
            if (m_playerInfo) m_playerInfo->setShow(true, 0);
            break;
        case InfoButton::Stamina:
            // The getter makes the shop if need be, still hidden, so the tab is set before the
            // player sees it.
            if (CShopMain* shop = getShopMain()) {
                shop->setOpenTab(ShopTab::Items);
                shop->ChangeShopTitleState(ShopTab::Items);
            }
            actionMainBtn(MainButton::Shop);
            break;
        case InfoButton::Gold:
            if (auto* moneyTree = popup<CGetGold>()) moneyTree->showInfo();
            break;
        case InfoButton::Diamonds: openRecharge(); break;
    }
}

// While the profile is closed, a touch just draws its effect and passes on. While it is open, a
// touch inside its frame passes on to it, and one outside closes it and is swallowed, so that the
// same tap does not also press a button beneath.
bool CMainMenu::onAnyTouch(Vec2 location) {
    if (!isPlayerInfoShown()) {
        overlay().playParticle("Particle/TouchEffect.plist", this, toLocal(location), kTouchEffectZ);
        return false;
    }
    if (m_playerInfo->getFrameNode()->containsWorldPoint(location)) return false;
    hidePlayerInfo();
    return true;
}

bool CMainMenu::onBackKey() {
    // One press undoes one thing: the profile first, then the home page's bar, and only then the
    // screen.
    if (isPlayerInfoShown()) {
        hidePlayerInfo();
        return true;
    }
    if (closeHomeBar()) return true;

    // Of the states without a screen, the farm's would go home; the other one stays.
    const ScreenEntry* entry = findScreenEntry(m_nLayerState);
    const BackKey fallback = m_nLayerState == MenuState::Farm ? BackKey::GoHome : BackKey::Nothing;
    switch (entry ? entry->traits.back : fallback) {
        // The one case that returns false, which leaves the key to the caller.
        case BackKey::Quit: return false;
        case BackKey::GoHome: setLayerState(MenuState::Home); break;
        case BackKey::GoToWorldBoss: setLayerState(MenuState::WorldBoss); break;
        // The screen exists here: setLayerState makes a state current only after finding its
        // screen.
        case BackKey::PressBack: findScreen(m_nLayerState)->OnBackBtnClicked(); break;
        case BackKey::Nothing: break;
    }
    return true;
}

bool CMainMenu::closeHomeBar() {
    // Looks only for a home page already made, since a press of a button should not build one.
    auto* home = existingScreen<CTeamDisplay>();
    if (!home || !home->isButtomBtnShow()) return false;
    home->setButtomBtnShow(false);
    return true;
}

bool CMainMenu::isPlayerInfoShown() const {
    return m_playerInfo && m_playerInfo->isVisible();
}

void CMainMenu::hidePlayerInfo() {
    if (m_playerInfo) m_playerInfo->setShow(false, 0);
}

// The link

void CMainMenu::onLinkLost() {
    // Remembered until resetConnectLayer, which uses it to tell a real loss from an ordinary
    // return to the menu.
    m_linkLost = true;
    hidePlayerInfo();
    const auto* activities = existingScreen<CActivitiesMain>();
    if (CEatPeach* peachGame = activities ? activities->findPage<CEatPeach>() : nullptr)
        peachGame->initData();
}

void CMainMenu::resetConnectLayer() {
    // Reads and clears the flag in one step, so a second call after the same loss sends nothing.
    if (!std::exchange(m_linkLost, false)) return;
    RequestEatPeach();
    // Sent without a wait, since the player did not ask for it and should not be held up.
    RequVipRewardInfo(false);
    if (auto* aidChoice = currentScreen<CReinSel>()) aidChoice->refreshReinforementInfo();
    // A screen on its way in refreshes as it shows.
    MenuScreen* shown = findScreen(m_nLayerState);
    if (shown && shown->isVisible()) shown->refreshAfterReconnect();
}

void CMainMenu::RequestEatPeach() {
    send(MSG_REQUEST_CUT_PEACH_INFO{});
}

void CMainMenu::RequestEmail() {
    send(MSG_REQUEST_MAIL_DATA{});
}

void CMainMenu::SentActiveMsg(bool wait) {
    send(MSG_REQUEST_DUNGEON_ACTIVE{});
    if (wait) beginWait();
}

void CMainMenu::RequVipRewardInfo(bool wait) {
    send(MSG_REQUEST_VIP_REWARD_INFO{});
    if (wait) beginWait();
}

// The top bar

void CMainMenu::refreshName() {
    m_topBar->refreshName();
}

void CMainMenu::refreshLvl() {
    m_topBar->refreshLevel();
    // Experience is redrawn along with the level, so a caller need not ask for both.
    refreshExp();
}

void CMainMenu::refreshExp() {
    m_topBar->refreshExperience();
}

void CMainMenu::refreshGold(int oldValue, int newValue) {
    m_topBar->rollCounter(CurrencyKind::Gold, oldValue, newValue);
}

void CMainMenu::refreshCredit(int oldValue, int newValue) {
    m_topBar->rollCounter(CurrencyKind::Diamonds, oldValue, newValue);
}

void CMainMenu::refreshCurrGold() {
    m_topBar->refreshGold();
}

void CMainMenu::refreshManual() {
    m_topBar->refreshStamina();
    if (m_playerInfo) m_playerInfo->refreshManual();
    // Tells the model which stamina value is now on display, so it must come after the bar has
    // been redrawn.
    player().setShownManual(player().getManual());
}

void CMainMenu::refreshManualRecoverTime() {
    // The recovery time stands only in the profile, so nothing is done while that is closed.
    if (isPlayerInfoShown()) m_playerInfo->refreshManualRecoverTime();
}

void CMainMenu::currencyAciton(CurrencyKind kind) {
    m_topBar->pulseCounter(kind);
}

Vec2 CMainMenu::getCurrencyPos(CurrencyKind kind) const {
    return m_topBar->getIconPosition(kind);
}

// Badges

void CMainMenu::setPageTipShow() {
    // Leaves the badge as it is until the home page is made; createChildLayer calls this again at
    // that point.
    if (const auto* home = existingScreen<CTeamDisplay>())
        m_bottomBar->showBadge(MainButton::Home, home->hasNews());
}

void CMainMenu::setFightTipShow() {
    m_bottomBar->showBadge(MainButton::Dungeons, areDungeonAttemptsLeft());
}

void CMainMenu::setShopTipShow(bool show) {
    m_bottomBar->showBadge(MainButton::Shop, show);
}

void CMainMenu::refreshShopTip() {
    setShopTipShow(isShopOfferFree());
}
