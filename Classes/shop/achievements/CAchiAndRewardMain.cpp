/*
 * Builds a screen with two pages, daily rewards and achievements, under a tab bar whose buttons
 * carry count badges. Both pages are created once in init and stay alive; switching just changes
 * which one is shown. m_nCurPage holds the choice, and OnMenuClick and setUpdate pass it to
 * _changeShow. The badge counts come from the player's data through refreshTipInfo, which needs
 * the tabs to exist.
 */
#include "shop/achievements/CAchiAndRewardMain.h"

#include "data/player/CPlayer.h"
#include "data/tables/rows/Codes.h"
#include "home/CMainMenu.h"
#include "shop/achievements/CAchievement.h"
#include "shop/achievements/CDailyLog.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kDailyRewardsTab{40413};
constexpr TextId kAchievementsTab{40414};

// Shared by the tab layer and the page layer, though one is pinned to the top and the other to the
// bottom.
constexpr Vec2 kLayersAt{320, 460};
constexpr int kHighestShownCount = 99;
/// Page n stands in the page container with tag 100 + n.
constexpr int kPageTagBase = 100;

}  // namespace

bool CAchiAndRewardMain::init() {
    logInfo("CAchiAndRewardMain::init");
    if (!MenuScreen::init()) return false;

    addPicture(this, "Figure_Down.png", {320, 140}, {.pin = kPinBottom});
    // Comes before the refreshTipInfo calls below, which write to the badges created here.
    addTabs();
    Layer* pages = addCenterLayer(this, kPinBottom, kLayersAt);
    m_dailyLog =
        pages->addChild(CDailyLog::create(), 0, kPageTagBase + codeOf(AchievementPage::DailyRewards));
    m_achievements =
        pages->addChild(CAchievement::create(), 0, kPageTagBase + codeOf(AchievementPage::Achievements));
    m_achievements->setShow(false);
    addBackButton(this, [this] { OnBackBtnClicked(); });

    refreshTipInfo(AchievementPage::DailyRewards);
    refreshTipInfo(AchievementPage::Achievements);
    return true;
}

// The order of the captions has to match the codes of AchievementPage, since a tapped index is
// cast to a page and a page's code picks its button and badge.
void CAchiAndRewardMain::addTabs() {
    m_tabs = addTabBar(addCenterLayer(this, kPinTop, kLayersAt), {173, 803},
                       {.captions = {kDailyRewardsTab, kAchievementsTab},
                        .captionAt = {0, -2},
                        .font = FontStyle::Text26,
                        .onTap = [this](int tab) { OnMenuClick(static_cast<AchievementPage>(tab)); },
                        .rise = 0,
                        .spacing = 0});
    m_tabs->setVisible(false);
    // Until a tab is tapped, both stand alike: lit, in front and captioned in white at their font's size.
    for (int tab = 0; CJXButton* button = m_tabs->button(tab); ++tab) {
        setPicture(button, "btn_21.png");
        button->setZOrder(1);
        if (CJXLabelFont* caption = captionOf(button)) {
            caption->setColor(colors::kWhite);
            caption->setFontSize(fontSpecOf(FontStyle::Text26).size);
        }
    }
    for (int tab = 0; tab < std::ssize(m_badges); ++tab) {
        m_badges[tab] = {addPicture(m_tabs->button(tab), "NumTipBg.png", {55, 25}, {.z = 2}),
                         addLabel(m_tabs->button(tab), FontStyle::Text18, "", {56, 25}, {.z = 2})};
    }
}

// Runs its refreshes when the screen is shown; hiding does nothing here.
void CAchiAndRewardMain::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) return;
    m_dailyLog->setDailyViewPercent();
    if (m_nCurPage == AchievementPage::Achievements) {
        m_achievements->refreshAchieve();
    } else {
        // The daily view takes no touches while the guide popup is shown.
        m_dailyLog->setDailyViewTouchEnable(!popups().isShown(PopupKind::Guide));
    }
    // Applies m_nCurPage again, since it may have been set without a tap on the bar.
    _changeShow(m_nCurPage);
    setShowAction(true);
}

// Reloads both pages and both badges, whichever page is in front.
void CAchiAndRewardMain::refreshAfterReconnect() {
    m_dailyLog->refreshDays();
    m_achievements->refreshAchieve();
    for (const AchievementPage page : {AchievementPage::DailyRewards, AchievementPage::Achievements})
        refreshTipInfo(page);
}

void CAchiAndRewardMain::refreshTipInfo(AchievementPage page) {
    const int count = page == AchievementPage::DailyRewards ? player().getPendingLoginRewards()
                                                            : player().getClaimableAchievements();
    const TabBadge& badge = m_badges[codeOf(page)];
    badge.dot->setVisible(count > 0);
    badge.count->setVisible(count > 0);
    // A count of 99 is written as a number, while 100 and above become "N". At zero the label is
    // hidden along with its dot.
    badge.count->setString(count > kHighestShownCount ? Caption("N") : Caption(count));
}

void CAchiAndRewardMain::OnMenuClick(AchievementPage page) {
    // The new page is stored before the comparison, and a tap on the current tab ends without
    // touching the bar or the pages.
    const AchievementPage old = std::exchange(m_nCurPage, page);
    if (old == page) return;
    // The bar learns the old tab first: the home page picks pages without it.
    m_tabs->select(codeOf(old));
    m_tabs->select(codeOf(page));
    _changeShow(page);
}

// Sets both pages on each call, so one is shown and the other hidden whatever their state was
// before.
void CAchiAndRewardMain::_changeShow(AchievementPage page) {
    m_dailyLog->setShow(page == AchievementPage::DailyRewards);
    m_achievements->setShow(page == AchievementPage::Achievements);
}

// Gives null while the screen does not exist, so callers have to check the result.
CAchievement* achievementsPage() {
    const auto* screen = existingScreen<CAchiAndRewardMain>();
    return screen ? screen->getAchievement() : nullptr;
}
