/*
 * Runs the formation screen by keeping the loop, the panel and the icon bar in step with one
 * selected slot. Swipes and icon presses meet in select, which snaps the loop and refills the
 * panel if the slot has changed. What the slots hold is read from the player's current formation
 * each time and not kept here. Opening the fetter view hides the loop and turns off the screen's
 * own touches.
 */
#include "heroes/formation/CHeroMenu.h"

#include "data/player/CPlayer.h"
#include "heroes/OwnedHero.h"
#include "heroes/detail/CHeroInfo.h"
#include "heroes/formation/FetterView.h"
#include "heroes/formation/FormationIconBar.h"
#include "heroes/formation/FormationLoop.h"
#include "heroes/formation/FormationPanel.h"
#include "home/CMainMenu.h"
#include "home/FeatureLevels.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

// A touch that begins at or below this height does not turn the loop.
constexpr float kLowestSwipeY = 200;
constexpr std::string_view kTouchTimer = "touch time";
// Time is counted in whole ticks, so a swipe is quick until the third tick, at about 0.3 seconds.
constexpr float kTickSeconds = 0.1f;
/// A swipe that takes no longer turns the loop by one slot, however far it goes.
constexpr int kQuickSwipeTicks = 2;

}  // namespace

bool CHeroMenu::init() {
    // Behind the screen itself, so that it gets only the touches that are no swipe.
    addChild(CJXShield::create(E_LAYER_TYPE::Clear), -1)->openShield(true);
    buildLoopFace();
    m_fetterView = addChild(FetterView::create([this](std::size_t slot) { OnAddFetterHeroClick(slot); },
                                               [this](uint16_t series) { OnBuddyHeroBtnClicked(series); }));
    m_iconBar = addCenterLayer(this, kPinTop)
                    ->addChild(FormationIconBar::create([this](int slot) { OnHeroIconBtnClicked(slot); },
                                                        [this] { OnFetterBtnClick(); }));
    // Comes last because it uses the loop face, the fetter view and the icon bar, which must all
    // exist.
    setFetterViewOpen(false);
    return true;
}

void CHeroMenu::buildLoopFace() {
    m_loopFace = addGroup(this);
    Node* middle = addCenterLayer(m_loopFace);
    addPicture(middle, "JPG/BG.jpg", {320, 750}, {.scale = 1.25});
    // Until the loop calls this, m_snapping makes onTouchBegan turn new swipes away. The button it
    // shows is created further down, so the loop must not call it while it is being built.
    m_loop = middle->addChild(FormationLoop::create([this] {
        m_snapping = false;
        m_changeButton->setVisible(true);
    }));
    m_panel = m_loopFace->addChild(FormationPanel::create(FormationPanel::Handlers{
        .onFetters = [this] { OnFetterBtnClick(); }, .onDetail = [this] { OnHeroInfoBgClicked(); }}));
    m_changeButton = addButton(addCenterLayer(m_loopFace, kPinBottom), "new_ui/ChangeHeroBtn.png", {570, 385},
                               {.onClick = [this] { OnChangeHeroBtnClick(); }});
}

void CHeroMenu::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) return;
    setShowAction(true);
    // Reads the flag and sets it back to true in one step, so that setReloadOnShow(false) holds
    // for a single showing. The panel is refreshed either way.
    if (std::exchange(m_reloadOnShow, true)) _initFormation();
    setDisplayPetInfo(m_selectedSlot);
}

void CHeroMenu::initShow() {
    setFetterViewOpen(false);
}

void CHeroMenu::_initFormation() {
    for (int slot = 0; slot < FormationLoop::kSlots; ++slot) showSlot(slot, false);
}

void CHeroMenu::showSlot(int slot, bool stillOnly) {
    const auto hero = findOwnedHero(player().getCurFormation()[slot]);
    // Base id 0 stands for an empty slot, for the icon bar and the loop alike.
    const uint16_t baseId = hero ? hero->kind.ID : 0;
    m_iconBar->showHero(slot, baseId);
    m_loop->table(slot)->_setDisplayHeroIcon(baseId, stillOnly);
}

void CHeroMenu::setDisplayPetInfo(int slot) {
    const auto hero = findOwnedHero(player().getCurFormation()[slot]);
    if (!hero) {
        // With 0 here, a press on the panel's detail button does nothing.
        m_panelHero = 0;
        return m_panel->showNobody();
    }
    m_panelHero = hero->record.onlyId;
    m_panel->showHero(*hero);
    m_iconBar->markSlot(slot, hero->kind.Star);
}

// Turning the loop

bool CHeroMenu::onTouchBegan(const Touch& touch) {
    if (!IsNodeReallyVisible(this) || touch.location.y <= kLowestSwipeY || m_snapping) return false;
    m_changeButton->setVisible(false);
    m_touchTicks = 0;
    // Runs until onTouchEnded unschedules it, which a cancelled touch reaches too.
    schedule(kTouchTimer, kTickSeconds, [this] { ++m_touchTicks; });
    return true;
}

void CHeroMenu::onTouchMoved(const Touch& touch) {
    if (touch.delta().x != 0) m_loop->turnBy(touch.delta().x);
}

void CHeroMenu::onTouchEnded(const Touch& touch) {
    playSound(MusicID::HeroMenuTouch);
    unschedule(kTouchTimer);
    // A touch that ends at the x where it began has turned the loop by nothing in sum. No snap
    // follows to bring the button back, so it is shown here.
    if (touch.location.x == touch.startLocation.x) return m_changeButton->setVisible(true);
    m_snapping = true;
    select(_getNextDisPlayPetidx(touch.location.x < touch.startLocation.x));
}

// A slow swipe takes the slot that the loop has near the front, or keeps the old one if there is
// none. A quick one goes one slot on. Adding kSlots - 1 steps back without a negative number: with
// four slots, a swipe to the left from 0 gives (0 + 3) % 4 = 3, and one to the right from 3 gives
// 0.
int CHeroMenu::_getNextDisPlayPetidx(bool toTheLeft) const {
    constexpr int kSlots = FormationLoop::kSlots;
    if (m_touchTicks > kQuickSwipeTicks) return m_loop->slotNearFront().value_or(m_selectedSlot);
    return (m_selectedSlot + (toTheLeft ? kSlots - 1 : 1)) % kSlots;
}

void CHeroMenu::select(int slot) {
    // Snaps even to the slot already selected, since a swipe may have left the loop between two
    // slots.
    m_loop->snapTo(slot);
    if (std::exchange(m_selectedSlot, slot) != slot) setDisplayPetInfo(slot);
}

// Buttons

void CHeroMenu::OnHeroIconBtnClicked(int slot) {
    popups().noticeGuideContinue();
    // The selection has to come first: OnChangeHeroBtnClick asks for a hero for the selected slot.
    if (slot != m_selectedSlot) select(slot);
    if (m_fetterView->isVisible()) {
        m_fetterView->_refreshViewPer(slot);
    } else {
        OnChangeHeroBtnClick();
    }
}

void CHeroMenu::OnHeroInfoBgClicked() const {
    auto* detail = menuScreen<CHeroInfo>();
    if (!detail || m_panelHero == 0) return;
    // Both modes are set before the detail opens, so that its Back button leads here and a swipe
    // walks through the formation.
    detail->setBackMode(HeroInfoBackMode::Formation);
    detail->setShowMode(HeroInfoShowMode::Formation);
    detail->showHeroInfoByOnlyId(m_panelHero);
}

void CHeroMenu::OnFetterBtnClick() {
    popups().noticeGuideContinue();
    if (requireLevel(kFetterLevel)) setFetterViewOpen(!m_fetterView->isVisible());
}

void CHeroMenu::setFetterViewOpen(bool open) {
    m_loopFace->setVisible(!open);
    m_fetterView->setVisible(open);
    m_iconBar->setFetterViewOpen(open);
    // Otherwise a drag over the fetter view would turn the hidden loop.
    setTouchEnabled(!open);
    if (!open) return;
    // Its heroes may have evolved since it last showed.
    m_fetterView->_refreshFetterView();
    m_fetterView->_refreshAddFetterHeroBtn();
    m_fetterView->_refreshFetterActivation(true);
    m_fetterView->_refreshViewPer(m_selectedSlot);
}
