/*
 * Shows one activity page at a time beneath a strip of icons. The icons are made once, in init(),
 * for the activities available then; a page is made when first opened and kept in m_pages under
 * its enum number. Icon clicks and other screens both go through setContentShow(), which opens the
 * page, hides the others and moves the highlight. Showing the screen refreshes the badges, and
 * leaving it hides the pages.
 */
#include "shop/activities/CActivitiesMain.h"

#include "shop/activities/ActivityStatus.h"
#include "shop/activities/CEatPeach.h"
#include "shop/activities/CMonthCard.h"
#include "shop/activities/CVipReward.h"
#include "shop/activities/ChargeGift.h"
#include "shop/activities/ChargeWelfare.h"
#include "shop/activities/FirstRecharge.h"
#include "shop/activities/GrowthPlan.h"
#include "shop/activities/OpenServerReward.h"
#include "ui/Kit.h"

namespace {

constexpr size_t indexOf(ActivityPage page) {
    return static_cast<size_t>(page);
}

// Gives null for a value without a page, which openPage() checks for. The labels are the page
// classes' own constants, so two classes claiming the same number would not compile.
CJXUpdateLayer* createPage(ActivityPage page) {
    switch (page) {
        case FirstRecharge::kPage: return FirstRecharge::create();
        case OpenServerReward::kPage: return OpenServerReward::create();
        case CEatPeach::kPage: return CEatPeach::create();
        case CMonthCard::kPage: return CMonthCard::create();
        case CVipReward::kPage: return CVipReward::create();
        case GrowthPlan::kPage: return GrowthPlan::create();
        case ChargeGift::kPage: return ChargeGift::create();
        case ChargeWelfare::kPage: return ChargeWelfare::create();
    }
    return nullptr;
}

}  // namespace

bool CActivitiesMain::init() {
    logInfo("CActivitiesMain::init");
    if (!MenuScreen::init()) return false;
    addPicture(this, "JPG/BG.jpg", {320, 640}, {.pin = kPinBottom, .scale = 1.25f});
    buildIconStrip();
    m_topLayer = addCenterLayer(this, kPinTop);
    // Above the pages, which come later.
    m_topLayer->setZOrder(1);
    return true;
}

void CActivitiesMain::buildIconStrip() {
    // The pages are added to this screen later; the raised z keeps the strip above them.
    Sprite* strip = addPicture(this, "ActivitiesInfosTopBg.png", {320, 890}, {.pin = kPinTop, .z = 1});
    addPicture(strip, "ActivitiesInfosTopFrame.png", {320, 80});
    addPicture(strip, "Right_Btn.png", {42, 80}, {.rotation = 180});
    addPicture(strip, "Right_Btn.png", {598, 80});

    const std::vector<ActivityPage> pages = availableActivities();
    CJXTableView* list = addList(
        strip, {74, 22}, {.cell = {116, 110}, .horizontal = true, .snaps = false, .view = {493, 110}});
    fillList(list, pages.size(), [&](Node* cell, int index) { _createViewContent(cell, pages[index]); });
}

void CActivitiesMain::_createViewContent(Node* cell, ActivityPage page) {
    addPicture(cell, "Frame.png", {58, 55}, {.scale = 0.86f});
    addButton(cell, formatString("ActiviesIcon_%d_1.png", indexOf(page) + 1), {58, 58},
              {.inList = true,
               .onClick = [this, page] { OnIconBtnClicked(page); },
               .tag = static_cast<int>(indexOf(page))});
    // Stored by activity and not by place in the strip: if MonthCard is the second icon, it is
    // still entry 3. Activities without an icon keep empty entries, so users of m_icons test the
    // pointers.
    m_icons[indexOf(page)] = {addPicture(cell, "ActiveLayerHighe.png", {58, 58}, {.hidden = true}),
                              addBadge(cell, {93, 93}, {.scale = 0.7f})};
}

// Showing the screen opens no page by itself; that is left to setContentShow().
void CActivitiesMain::setUpdate(bool show, unsigned arg) {
    MenuScreen::setUpdate(show, arg);
    if (show) {
        setTipShow();
    } else {
        hidePagesBut(nullptr);
    }
}

// Only the page in view is updated. It is called directly because it is already showing.
void CActivitiesMain::refreshAfterReconnect() {
    MenuScreen::refreshAfterReconnect();
    CJXUpdateLayer* page = findPage(m_currentPage);
    if (page && page->isVisible()) page->setUpdate(true, 0);
}

// A value past the last activity opens nothing but is still recorded. It matches no icon, so every
// highlight goes out.
void CActivitiesMain::setContentShow(ActivityPage page) {
    if (indexOf(page) < kActivityCount) openPage(page);
    setActivitiesBtn(page);
}

void CActivitiesMain::openPage(ActivityPage page) {
    // A reference into m_pages, so that the assignment below stores the new page for later
    // openings. If creation fails, the entry stays null and the next opening tries again.
    CJXUpdateLayer*& layer = m_pages[indexOf(page)];
    if (!layer) {
        layer = addChild(createPage(page));
        if (!layer) return;
        layer->setShow(false);
    }
    // These two pages are opened by their own openSelf() and not by a plain setShow(true).
    if (page == CEatPeach::kPage) {
        findPage<CEatPeach>()->openSelf();
    } else if (page == CVipReward::kPage) {
        findPage<CVipReward>()->openSelf();
    } else {
        layer->setShow(true);
    }
    hidePagesBut(layer);
}

// Passing null hides every page, as on leaving the screen. Entries for pages not yet opened are
// null and are skipped.
void CActivitiesMain::hidePagesBut(const CJXUpdateLayer* kept) {
    for (CJXUpdateLayer* page : m_pages) {
        if (page && page != kept) page->setShow(false);
    }
}

// Null for a page not yet opened as well as for a value out of range.
CJXUpdateLayer* CActivitiesMain::findPage(ActivityPage page) const {
    return indexOf(page) < kActivityCount ? m_pages[indexOf(page)] : nullptr;
}

void CActivitiesMain::setActivitiesBtn(ActivityPage page) {
    m_currentPage = page;
    for (size_t index = 0; index < kActivityCount; ++index) {
        if (Sprite* highlight = m_icons[index].highlight) highlight->setVisible(index == indexOf(page));
    }
}

// Only these three activities have their badges updated here. A call for one without an icon does
// nothing.
void CActivitiesMain::setTipShow() {
    showBadge(ActivityPage::PeachCutting, isPeachGameWaiting());
    showBadge(ActivityPage::VipReward, isVipRewardWaiting());
    showBadge(ActivityPage::MonthCard, isMonthCardWaiting());
}

void CActivitiesMain::showBadge(ActivityPage page, bool show) {
    if (Badge* badge = m_icons[indexOf(page)].badge) badge->setVisible(show);
}

// A click on the current page's icon is ignored, so the page is not opened a second time.
void CActivitiesMain::OnIconBtnClicked(ActivityPage page) {
    if (page != m_currentPage) setContentShow(page);
}
