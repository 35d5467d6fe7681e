// What becomes of the selection: it is sold, offered for intensifying, or refined.

#include "heroes/growth/CHeroIntensify.h"
#include "heroes/growth/HeroRefing.h"
#include "heroes/list/CHeroList.h"
#include "heroes/list/PickPanel.h"
#include "home/CMainMenu.h"
#include "home/FeatureLevels.h"
#include "net/Requests.h"
#include "net/protocol/HeroRequests.h"
#include "ui/Kit.h"

namespace {

constexpr TextId kNothingToSell{40555};
constexpr TextId kAskSellGoodHero{40210};
constexpr TextId kAskSellExpHero{40552};

// Serves the sell, devour and sacrifice requests alike. append is handed the count along with the
// hero's id, and two of the callers test that count to send nothing for an empty selection.
template <class Request>
Request requestNaming(const HeroSelection& selection) {
    Request request;
    for (const uint32_t id : selection.ownedIds()) request.onlyIds.append(request.count, id);
    return request;
}

/// Pictures the selection in a screen's slots, which are counted from 1.
template <class Screen, class Slot>
void fillSlots(Screen* screen, void (Screen::*setSlot)(Slot, uint16_t), const HeroSelection& selection) {
    if (!screen) return;
    Slot slot = 0;
    // The increment comes first, so three heroes fill slots 1, 2 and 3. Later slots get no call
    // from here.
    for (const uint16_t baseId : selection.baseIds()) (screen->*setSlot)(++slot, baseId);
    // With no hero at all, the screen gets a single call for slot 0 and hero 0.
    if (slot == 0) (screen->*setSlot)(0, 0);
}

}  // namespace

// Selling

void CHeroList::_refreshSellInfo() {
    m_sellPanel->show(m_selection.size(), m_selection.sellPrice());
}

void CHeroList::OnSellBtnClicked() {
    playClick();
    if (m_selection.empty()) {
        showMessage(kNothingToSell);
    } else if (m_selection.hasGoodHero()) {
        // One question is asked at most: if the selection holds both good and experience heroes,
        // this one takes precedence.
        showMessage(kAskSellGoodHero, TipType::SellHeroes);
    } else if (m_selection.hasExpHero()) {
        showMessage(kAskSellExpHero, TipType::SellHeroes);
    } else {
        sentSellHeroMsg();
    }
}

void CHeroList::sentSellHeroMsg() {
    // The request copies the ids out of the selection, so it must be built before delSel empties
    // it.
    sendAndWait(requestNaming<MSG_REQUEST_SELL_HERO>(m_selection));
    delSel();
}

// Intensifying

void CHeroList::beginIntensify(uint32_t target) {
    auto* screen = menuScreen<CHeroIntensify>();
    if (!screen) return;
    // The target is set before the listing below, which asks the screen for it through
    // intensifyTarget.
    screen->setTarget(target);
    screen->refreshIntensifytargetInfo();
    // The automatic pick takes its offerings from the list, though that does not show.
    setHeroListState(HeroListState::IntensifyOfferings);
    initListInfo();
    // With the order made, the list leaves the picking state. A later initListInfo then clears the
    // offerings and the slots that picture them.
    setHeroListState(HeroListState::Intensifying);
    mainMenu()->setLayerState(MenuState::Intensify);
}

void CHeroList::refreshIntensifyOfferingsInfo() {
    m_offeringPanel->show(m_selection.size(), m_selection.offeredExp());
}

void CHeroList::OnOfferingsBtnClicked() {
    playClick();
    auto* screen = menuScreen<CHeroIntensify>();
    if (!screen) return;
    // Starting from no experience makes the preview play again, also for the same offerings.
    screen->setOffering(static_cast<uint16_t>(m_selection.size()), 0);
    screen->refreshIntensifyOfferingsInfo();
    mainMenu()->setLayerState(MenuState::Intensify);
    // This hands over the real experience after the zero above, unless nothing is selected.
    refreshAddOfferingIcon();
}

void CHeroList::refreshAddOfferingIcon() {
    fillSlots(menuScreen<CHeroIntensify>(), &CHeroIntensify::setAddOfferingBG, m_selection);
    // An empty selection skips the preview, so a caller that has just emptied it must update the
    // screen in another way.
    if (m_selection.empty()) {
        mainMenu()->setLayerState(MenuState::Intensify);
    } else {
        offeringsValueJudgments();
    }
}

void CHeroList::offeringsValueJudgments() {
    auto* screen = menuScreen<CHeroIntensify>();
    if (!screen) return;
    screen->setOffering(static_cast<uint16_t>(m_selection.size()), m_selection.offeredExp());
    screen->refreshIntensifyOfferingsInfo();
}

void CHeroList::showOfferings() {
    fillSlots(existingScreen<CHeroIntensify>(), &CHeroIntensify::setAddOfferingBG, m_selection);
    offeringsValueJudgments();
    if (auto* screen = existingScreen<CHeroIntensify>()) screen->initAutoBtn();
}

void CHeroList::detletSelectByidx(uint16_t slot) {
    // The slot must hold an offering, which IssetlectByidx tells.
    m_selection.remove(m_selection.at(slot));
    showSelection();
    refreshAddOfferingIcon();
    // Taking out the last offering leaves the preview untouched above, so showOfferings passes on
    // the zero count.
    if (m_selection.empty()) showOfferings();
}

void CHeroList::sentIntensifyMsg() {
    const auto* screen = existingScreen<CHeroIntensify>();
    if (!screen) return;
    auto request = requestNaming<MSG_REQUEST_DEVOUR_HERO>(m_selection);
    // Gold is required one for one with the experience: offerings worth 1200 need 1200 gold. An
    // empty request returns before the gold is checked.
    if (request.count == 0 || !requireGold(m_selection.offeredExp())) return;
    request.targetOnlyId = screen->getTarget();
    request.autoPicked = screen->isAutoPicked();
    sendAndWait(request);
}

// Refining

void CHeroList::beginRefining() {
    if (!requireLevel(kRefiningLevel)) return;
    // Refine keeps its selection when the list is made anew, so picks left from another state
    // would otherwise carry over.
    delSel();
    mainMenu()->setLayerState(MenuState::Refining);  // which sets the list's state
}

void CHeroList::_refreshSacrificeInfo() {
    m_refinePanel->show(m_selection.size(), m_selection.godJade());
}

void CHeroList::OnSacrificeBtnClicked() {
    playClick();
    mainMenu()->setLayerState(MenuState::Refining);  // which lists the heroes anew, and so fills the slots
}

void CHeroList::RefreshAddHeroIcon() {
    fillSlots(menuScreen<HeroRefing>(), &HeroRefing::setSecIcon, m_selection);
}

void CHeroList::sendRefingMsg() {
    const auto request = requestNaming<MSG_REQUEST_SACRIFICE_HERO>(m_selection);
    if (request.count == 0) return;
    // The slots, like the request, are filled from the selection and so must come before delSel.
    RefreshAddHeroIcon();
    sendAndWait(request);
    if (auto* screen = existingScreen<HeroRefing>()) screen->PlayRefingMature(request.count);
    // The sacrifice ends the round of groups, and the next automatic pick starts again from the
    // top of the list.
    clearSelRefinghero();
    delSel();
}
