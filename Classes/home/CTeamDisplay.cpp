/*
 * Runs the home page: it builds the town, the top buttons and the slide bar, turns their taps into
 * screen switches or pop-ups, and sets their badges from the game's data. init builds the three
 * parts before it sets a badge, because the setters write straight into them. setUpdate refreshes
 * the page on each showing and does some extra work on the first, while a timer of one second
 * keeps the count-downs moving. checkSign goes through the offers in a fixed order and stops at
 * the first that applies.
 */
#include "home/CTeamDisplay.h"

#include "adventure/boss/CWorld_Boss.h"
#include "data/managers/CFriendsManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "framework/config/CGameXML.h"
#include "framework/util/TimeUtil.h"
#include "heroes/list/CHeroList.h"
#include "home/BadgeRules.h"
#include "home/CMainMenu.h"
#include "home/FeatureLevels.h"
#include "home/page/HomeSlideBar.h"
#include "home/page/HomeTopButtons.h"
#include "home/page/HomeTown.h"
#include "home/page/OnlineReward.h"
#include "shop/achievements/CAchiAndRewardMain.h"
#include "shop/activities/CActivitiesMain.h"
#include "shop/gifts/GameQuestion.h"
#include "shop/gifts/WeekRecive.h"
#include "ui/Kit.h"
#include "ui/guide/CGuide.h"
#include "ui/guide/CNewFuncOpen.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kResumeBattle{40291};

// The town and the top buttons lie behind the bottom bar.
constexpr int kUnderBarZ = -2;
constexpr int kBarZ = 1;
constexpr TextId kUnlocked{40846};

/// A guide that is not played: two tips name what has opened.
struct TipGuide {
    int id;
    std::array<TextId, 2> features;
};
constexpr std::array kTipGuides{
    TipGuide{20, {TextId{40835}, TextId{40836}}},
    TipGuide{25, {TextId{40842}, TextId{40843}}},
};

/// False for a guide that is to be played.
bool announceByTips(int guideId) {
    const auto guide = std::ranges::find(kTipGuides, guideId, &TipGuide::id);
    if (guide == kTipGuides.end()) return false;
    // Guide 20 gives two tips: text 40846 joined with 40835, then 40846 joined with 40836.
    for (TextId feature : guide->features) showSuccess(textOf(kUnlocked) + textOf(feature));
    // Reported as finished although nothing was played, since checkGuide passes over finished
    // guides.
    popups().finishGuide(guideId, true);
    return true;
}

void goTo(MenuState state) {
    mainMenu()->setLayerState(state);
}

// Daily rewards and achievements are two pages of one screen, so the page is set as well as the
// state. The switch happens even if the screen is not found.
void openAchievements(AchievementPage page) {
    if (auto* screen = menuScreen<CAchiAndRewardMain>()) screen->setCurPage(page);
    goTo(MenuState::Achievements);
}

void openFirstRecharge() {
    goTo(MenuState::Activities);
    // Looked up after goTo, because until the switch the current screen is still the home page.
    if (auto* activities = currentScreen<CActivitiesMain>())
        activities->setContentShow(ActivityPage::FirstRecharge);
}

}  // namespace

CTeamDisplay::CTeamDisplay() = default;
// Defined here and not in the header, which only declares OnlineReward: the unique_ptr needs the
// complete type to delete it.
CTeamDisplay::~CTeamDisplay() = default;

// Building and showing

bool CTeamDisplay::init() {
    logInfo("CTeamDisplay::init");
    if (!MenuScreen::init()) return false;

    _createHomePageInfo();
    _createTopBtnInfos();
    _createButtomBtnInfos();
    // A fourth layer, centred and behind the bar, holds nothing.
    addCenterLayer(this)->setZOrder(kUnderBarZ);

    // These setters call the main menu without a test, so it must exist before this page is
    // created. The mail, tower and boss badges are left to showBadges, which runs on each showing.
    setTaskTipShow();
    setAchiTipShow();
    setDailyTipShow();
    setFriendsTipShow();
    setMonthSignShow();
    schedule("second", 1, [this] { scheSecTimeEvent(); });
    return true;
}

void CTeamDisplay::_createHomePageInfo() {
    m_town = addChild(HomeTown::create([this](HomeBuilding building) { OnBuildBtnClicked(building); }),
                      kUnderBarZ);
}

void CTeamDisplay::_createTopBtnInfos() {
    m_topButtons = addChild(HomeTopButtons::create([this](HomeTopButton button) { OnTopBtnClicked(button); }),
                            kUnderBarZ);
    // Takes the top buttons by reference, so they have to be created first.
    m_onlineReward = std::make_unique<OnlineReward>(*m_topButtons);
}

void CTeamDisplay::_createButtomBtnInfos() {
    m_slideBar =
        addChild(HomeSlideBar::create([this](HomeSlideButton button) { OnButtomBtnClicked(button); }), kBarZ);
}

void CTeamDisplay::setUpdate(bool show, unsigned /*arg*/) {
    // Runs for hiding too, so the town's effects stop with the page; everything after the next
    // line is for showing only.
    m_town->setEffectShow(show);
    if (!show) return;

    setShowAction(true);
    m_onlineReward->requestState();
    // exchange returns the old value and leaves true behind, so onFirstShow runs on the first
    // showing and not again.
    if (!std::exchange(m_bFirstShowDone, true)) onFirstShow();
    showBadges();
    if (player().activities().firstRechargeClaimed)
        m_topButtons->showButton(HomeTopButton::FirstRecharge, false);
    // Fills in the times at once; otherwise they could be up to a second old until the timer
    // fires.
    scheSecTimeEvent();
}

// Replaces the base version, which would run the whole of setUpdate. The page is already on show,
// so only the figures are fetched and drawn again.
void CTeamDisplay::refreshAfterReconnect() {
    m_onlineReward->requestState();
    showBadges();
}

void CTeamDisplay::showBadges() {
    setMailTipShow();
    setClimbTowerTip();
    setWorldBossTipShow();
    // The tower and boss setters do not notify the menu themselves, so this call must come after
    // them for hasNews to include their badges.
    mainMenu()->setPageTipShow();
    mainMenu()->refreshShopTip();
}

void CTeamDisplay::onFirstShow() {
    initNewGiftBtn();
    CMainMenu::SentActiveMsg(false);
    CMainMenu::RequVipRewardInfo(false);
    setActivitiesTipShow();
}

void CTeamDisplay::scheSecTimeEvent() {
    // The timer goes on while another screen covers the page; this check skips the work until the
    // page is visible again.
    if (!isVisibleInTree()) return;
    m_onlineReward->tick();
    _setTowerRushTime();
}

void CTeamDisplay::_setTowerRushTime() {
    m_town->showSweepTime(static_cast<int>(player().tower().sweep.remaining()));
}

void CTeamDisplay::setButtomBtnShow(bool show) {
    m_slideBar->slide(show);
}

bool CTeamDisplay::isButtomBtnShow() const {
    return m_slideBar->isIn();
}

// Taps

void CTeamDisplay::OnBuildBtnClicked(HomeBuilding building) {
    // Sent for each building tap, even one that the level check below turns away.
    popups().noticeGuideContinue();
    switch (building) {
        case HomeBuilding::Tower:
            if (requireLevel(kTowerLevel)) goTo(MenuState::Tower);
            return;
        case HomeBuilding::WorldBoss:
            if (requireLevel(kWorldBossLevel)) goTo(MenuState::WorldBoss);
            return;
        case HomeBuilding::Heroes:
            // Puts the list into browsing before it opens, so that it does not depend on the state
            // it was last left in.
            if (auto* list = menuScreen<CHeroList>()) list->setHeroListState(HeroListState::Browse);
            return goTo(MenuState::HeroList);
        case HomeBuilding::Friends: return goTo(MenuState::Friends);
        case HomeBuilding::Mail: return goTo(MenuState::Mail);
    }
}

void CTeamDisplay::OnTopBtnClicked(HomeTopButton button) {
    popups().noticeGuideContinue();
    switch (button) {
        case HomeTopButton::OnlineReward: return m_onlineReward->open();
        case HomeTopButton::Activities: return goTo(MenuState::ActivitySelection);
        case HomeTopButton::Tasks: return goTo(MenuState::Tasks);
        case HomeTopButton::DailyRewards: return openAchievements(AchievementPage::DailyRewards);
        case HomeTopButton::MonthSignIn: return popups().show(PopupKind::MonthSignIn);
        case HomeTopButton::NewcomerGift: return popups().show(PopupKind::NewcomerGift);
        case HomeTopButton::FirstRecharge: return openFirstRecharge();
    }
}

void CTeamDisplay::OnButtomBtnClicked(HomeSlideButton button) {
    // The bar slides out whichever button was tapped, so it is not left open over the pop-up or on
    // return to the page.
    setButtomBtnShow(false);
    switch (button) {
        case HomeSlideButton::FightRanks: return popups().show(PopupKind::FightRanks);
        case HomeSlideButton::HeroAtlas: return goTo(MenuState::HeroAtlas);
        case HomeSlideButton::Achievements: return openAchievements(AchievementPage::Achievements);
        case HomeSlideButton::Settings: return goTo(MenuState::Settings);
    }
}

// Badges

void CTeamDisplay::setTaskTipShow() {
    m_topButtons->showBadge(HomeTopButton::Tasks, isTaskClaimable());
    mainMenu()->setPageTipShow();
}

void CTeamDisplay::setAchiTipShow() {
    m_slideBar->showAchievementBadge(player().getClaimableAchievements() != 0);
    mainMenu()->setPageTipShow();
}

void CTeamDisplay::setDailyTipShow() {
    m_topButtons->showBadge(HomeTopButton::DailyRewards, player().getPendingLoginRewards() != 0);
    mainMenu()->setPageTipShow();
}

void CTeamDisplay::setFriendsTipShow() {
    const CFriendsManager* friends = CFriendsManager::Instance();
    m_town->showBadge(HomeBuilding::Friends,
                      friends->getApplicationCount() > 0 || friends->getGiftCount() > 0);
    mainMenu()->setPageTipShow();
}

void CTeamDisplay::setMailTipShow() {
    const bool unread = gameManager().session().unreadMails != 0;
    m_town->showBadge(HomeBuilding::Mail, unread);
    m_town->setMailboxRattling(unread);
    mainMenu()->setPageTipShow();
}

void CTeamDisplay::setHeroTipShow() {
    m_town->showBadge(HomeBuilding::Heroes, player().hasComposablePatch());
    mainMenu()->setPageTipShow();
}

void CTeamDisplay::setActivitiesTipShow() {
    m_topButtons->showBadge(HomeTopButton::Activities, isActivityWaiting());
    mainMenu()->setPageTipShow();
}

void CTeamDisplay::setMonthSignShow() {
    m_topButtons->showBadge(HomeTopButton::MonthSignIn, !player().activities().signedToday);
}

void CTeamDisplay::setClimbTowerTip() {
    // Below the level the badge is left as it is, not hidden.
    if (player().getLvl() < kTowerLevel) return;
    // Shows while free resets remain: with 2 free a day, the badge is on after 1 reset and off
    // after 2.
    m_town->showBadge(HomeBuilding::Tower,
                      gameConfig().other().climbTowerResetFree > player().tower().resetsToday);
}

void CTeamDisplay::setWorldBossTipShow() {
    // Null as long as the boss screen has not been created; the check below then goes by the level
    // alone.
    const auto* boss = existingScreen<CWorld_Boss>();
    // In both cases the badge keeps its last state, as in setClimbTowerTip.
    if (player().getLvl() < kWorldBossLevel || (boss && boss->isAwaitingNextBoss())) return;
    m_town->showBadge(HomeBuilding::WorldBoss, player().worldBoss().challengesLeft > 0);
}

// Reads the badges as they are drawn, not the player's data, so the setters must have run first.
// Heroes, the newcomer gift and the first recharge are left out: their badges do not count here.
bool CTeamDisplay::hasNews() const {
    using enum HomeBuilding;
    using enum HomeTopButton;
    return m_slideBar->hasAchievementBadge() || m_town->hasAnyBadge({Tower, WorldBoss, Friends, Mail}) ||
           m_topButtons->hasAnyBadge({OnlineReward, Activities, Tasks, DailyRewards, MonthSignIn});
}

// The online-time reward

void CTeamDisplay::initOnlineRewardInfo(const MSG_RESP_ONLINE_REWARD_INFO& answer) {
    m_onlineReward->onState(answer);
}

void CTeamDisplay::refreshOnlineRewardInfo(const MSG_RESP_OBTAIN_ONLINE_REWARD& answer) {
    m_onlineReward->onClaimAnswer(answer);
}

// The newcomer gift

void CTeamDisplay::initNewGiftBtn() {
    const NewcomerGiftState& gift = player().activities().newcomerGift;
    // The day counts from 0 and drops the fraction: 90,000 seconds after the start is day 1. It is
    // worked out on the first showing only and does not advance while the page lives.
    m_newcomerGift = {
        .day = static_cast<int32_t>((player().getServerTime() - gift.startTime) / kSecondsPerDay),
        .receivedMask = gift.receivedDays};
    // Kept for checkSign, which may be called later and clears it when it offers the gift.
    m_bNewGiftPending = m_newcomerGift.isWaiting();
    setNewGiftBtnAction(m_bNewGiftPending);
    m_topButtons->showButton(HomeTopButton::NewcomerGift, !m_newcomerGift.isOver());
    // Once the gift is over its button is hidden, and the first-recharge button fills the gap.
    if (m_newcomerGift.isOver()) setFirstChargePos();
}

void CTeamDisplay::setNewGiftBtnAction(bool showBadge) {
    m_topButtons->showBadge(HomeTopButton::NewcomerGift, showBadge);
}

void CTeamDisplay::setNewGiftBtnshow() {
    m_topButtons->showButton(HomeTopButton::NewcomerGift, true);
}

void CTeamDisplay::setNewGiftBtn() {
    m_topButtons->showButton(HomeTopButton::NewcomerGift, false);
}

void CTeamDisplay::setFirstChargePos() {
    m_topButtons->moveFirstRechargeToGiftPlace();
}

// The chain of offers

void CTeamDisplay::checkSign() {
    const auto* gift = popup<WeekRecive>();
    // The order of the tests matters: the flag is cleared only when the pop-up exists and may open
    // by itself. If either fails, the offer stays pending for a later call.
    if (gift && gift->allowsAutoOpen() && std::exchange(m_bNewGiftPending, false)) {
        return popups().show(PopupKind::NewcomerGift);
    }
    if (GameQuestion::offerOnce()) return;
    if (player().getKeptBattle().exists()) return showMessage(kResumeBattle, TipType::ResumeBattle);
    checkGuide();
}

void CTeamDisplay::checkGuide() {
    auto* notice = popup<CNewFuncOpen>();
    const auto* tutorial = popup<CGuide>();
    if (!notice || !tutorial) return;

    // Drops what an earlier call queued, so that the notice lists only guides found in this pass.
    notice->clearGuideIDs();
    bool anyQueued = false;
    for (const auto& [id, guide] : CStaticDB::Instance()->guides()) {
        // The level must match exactly: at level 12 a guide with trigger level 12 is taken, while
        // an unfinished one for level 11 is passed over.
        if (guide.triggerLevel != player().getLvl() || tutorial->isGuideFinished(id)) continue;
        if (announceByTips(id)) return;
        notice->addGuideID(id);
        anyQueued = true;
    }
    if (!anyQueued) return;
    // Clears the slide bar away before the notice opens.
    setButtomBtnShow(false);
    notice->setShow(true, 0);
}
