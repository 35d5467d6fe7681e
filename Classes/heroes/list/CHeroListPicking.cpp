// What a tap on a hero does in each state of the list, and the automatic picks.

#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "heroes/OwnedHero.h"
#include "heroes/detail/CHeroInfo.h"
#include "heroes/formation/CChangeHeroInfo.h"
#include "heroes/formation/CHeroMenu.h"
#include "heroes/growth/CHeroAdvance.h"
#include "heroes/growth/CHeroEvolution.h"
#include "heroes/growth/CHeroIntensify.h"
#include "heroes/list/CHeroList.h"
#include "heroes/list/HeroGrid.h"
#include "heroes/list/PickRules.h"
#include "home/CMainMenu.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using enum HeroListState;

constexpr TextId kCannotOfferItself{40156};

/// A state in which several heroes are picked, with its refusals.
struct MultiplePick {
    // Reached by hand it brings the refusal below; the automatic picks simply stop at it.
    std::size_t cap;
    TextId full;  ///< %d: the cap
    TextId inService;
};
constexpr MultiplePick kSelling{HeroSelection::kMaxSold, TextId{40177}, TextId{40158}};
constexpr MultiplePick kRefining{HeroSelection::kMaxRefined, TextId{40232}, TextId{40253}};
constexpr MultiplePick kOffering{HeroSelection::kMaxOffered, TextId{40176}, TextId{40155}};

// States other than Sell and Refine all get the offering limits, so the answer means something
// only where several heroes are picked.
const MultiplePick& multiplePickOf(HeroListState state) {
    return state == Sell ? kSelling : state == Refine ? kRefining : kOffering;
}

// Without an intensify screen the result is 0, which this code uses for no hero.
uint32_t intensifyTarget() {
    const auto* screen = existingScreen<CHeroIntensify>();
    return screen ? screen->getTarget() : 0;
}

/// Shows the refusal, if there is one.
bool isAllowed(TextId refusal) {
    if (refusal != TextId::None) showMessage(refusal);
    return refusal == TextId::None;
}

// The setter is passed in so that target and offering share one path. It runs before the switch,
// so the screen already has its hero when the menu turns to it.
void pickForAdvance(void (CHeroAdvance::*take)(uint32_t), uint32_t onlyId) {
    if (auto* screen = menuScreen<CHeroAdvance>()) (screen->*take)(onlyId);
    mainMenu()->setLayerState(MenuState::Advance);
}

void pickForEvolution(const OwnedHero& hero) {
    if (!hero.canEvolve()) return showMessage(texts::kCannotEvolve);
    // Here the switch comes first, and the screen then receives the hero through setUpdate.
    mainMenu()->setLayerState(MenuState::Evolution);
    if (auto* screen = existingScreen<CHeroEvolution>()) screen->setUpdate(true, hero.record.onlyId);
}

void pickAsJunior(uint32_t onlyId, uint32_t replaced) {
    if (!isAllowed(refusalAsJunior(onlyId, replaced))) return;
    // A junior is requested at once, whereas pickAsFighter first puts both heroes into a
    // comparison.
    if (auto* formation = menuScreen<CHeroMenu>()) formation->requestExtraJuniorFormation(onlyId);
}

void pickAsFighter(uint32_t onlyId, uint32_t replaced) {
    if (!isAllowed(refusalAsFighter(onlyId, replaced))) return;
    if (auto* comparison = popup<CChangeHeroInfo>()) comparison->compare(replaced, onlyId);
}

}  // namespace

// Put together on each call and not stored, so that a target changed on another screen is taken
// into account at the next listing or tap.
PickContext CHeroList::pickContext() const {
    switch (m_state) {
        case JuniorHero: return {m_state, m_replacedJuniorHero};
        case FormationChange: return {m_state, m_replacedFormationHero};
        case Intensifying:
        case IntensifyOfferings: return {m_state, intensifyTarget()};
        case AdvanceOffering:
            if (const auto* screen = existingScreen<CHeroAdvance>()) {
                return {m_state, screen->getTarget(), screen->getOffering()};
            }
            // Without an advance screen there is no subject or offering to name, and the state
            // alone must do.
            [[fallthrough]];
        default: return {m_state};
    }
}

void CHeroList::pickFormationHero(uint32_t replaced) {
    // Stored before open, since the listing reads it through pickContext.
    m_replacedFormationHero = replaced;
    open(FormationChange);
}

void CHeroList::pickJuniorHero(uint32_t replaced) {
    // Stored first for the listing, and also because setHeroListState decides by it whether the
    // removal button shows.
    m_replacedJuniorHero = replaced;
    open(JuniorHero);
}

// By hand

void CHeroList::onHeroTapped(uint32_t onlyId) {
    popups().noticeGuideContinue();
    const auto hero = findOwnedHero(onlyId);
    // The cell may show a hero that the player no longer owns.
    if (!hero) return;
    switch (m_state) {
        case Browse: return showDetail(onlyId);
        case Sell:
        case Refine:
        case IntensifyOfferings: return toggle(onlyId);
        case AdvanceTarget: return pickForAdvance(&CHeroAdvance::setTatgetID, onlyId);
        case AdvanceOffering: return pickForAdvance(&CHeroAdvance::setOfferingsInfo, onlyId);
        case IntensifyTarget:
            return hero->isAtLevelCap() ? showMessage(texts::kAtLevelCap) : beginIntensify(onlyId);
        case JuniorHero: return pickAsJunior(onlyId, m_replacedJuniorHero);
        case EvolutionTarget: return pickForEvolution(*hero);
        case FormationChange: return pickAsFighter(onlyId, m_replacedFormationHero);
        // With the states spelled out and no default, compilers that warn about unhandled
        // enumerators will point here when a state is added.
        case Inert:
        case Intensifying: return;
    }
}

// In the picking states a tap picks, so holding is the way to the detail.
void CHeroList::onHeroHeld(uint32_t onlyId) {
    if (popups().isShown(PopupKind::Guide)) return;
    playClick();
    showDetail(onlyId);
}

void CHeroList::showDetail(uint32_t onlyId) const {
    auto* detail = menuScreen<CHeroInfo>();
    if (!detail || !findOwnedHero(onlyId)) return;
    if (m_state == Browse) {
        detail->setBackMode(HeroInfoBackMode::HeroList);
    } else {
        detail->setListFlag(true);
    }
    detail->setShowMode(HeroInfoShowMode::HeroList);
    // The hero comes last, after the modes that depend on where the detail was opened from.
    detail->showHeroInfoByOnlyId(onlyId);
}

void CHeroList::toggle(uint32_t onlyId) {
    const MultiplePick& pick = multiplePickOf(m_state);
    // Removal is tested first, so a picked hero can be taken out even from a full selection. A
    // full selection then refuses any other hero, whatever else speaks against it.
    if (m_selection.contains(onlyId)) {
        m_selection.remove(onlyId);
    } else if (m_selection.size() >= pick.cap) {
        showMessage(formatText(pick.full, pick.cap));
    } else if (isInService(onlyId)) {
        showMessage(pick.inService);
    } else if (onlyId == pickContext().subject) {
        // Of the three states that toggle, only IntensifyOfferings has a subject: the hero to be
        // intensified.
        showMessage(kCannotOfferItself);
    } else {
        m_selection.add(onlyId);
    }
    showSelection();
}

void CHeroList::delSel() {
    // m_refinePicks is left alone, so the next automatic pick for refining can go on where the
    // last one ended.
    m_selection.clear();
    showSelection();
}

void CHeroList::showSelection() {
    // The grid is marked in any state, but a panel is updated only in the state it belongs to.
    m_grid->showSelection(m_selection);
    if (m_state == Sell) _refreshSellInfo();
    if (m_state == Refine) _refreshSacrificeInfo();
    if (m_state == IntensifyOfferings) refreshIntensifyOfferingsInfo();
}

// Automatically

void CHeroList::autoSel(AutoSelectMode mode) {
    // Intensify applies the offering rules whatever the list's state is, as that may be
    // Intensifying while the intensify screen shows.
    const HeroListState rules = mode == AutoSelectMode::Intensify ? IntensifyOfferings : m_state;
    const auto isWanted = [&](const OwnedHero& hero) {
        switch (rules) {
            // Gold heroes are sold whatever their quality.
            case Sell: return hero.isGoldHero() || m_sellStars.contains(hero.kind.Star);
            case Refine: return true;
            case IntensifyOfferings:
                // Gold heroes are never offered automatically, and experience heroes always
                // qualify. With qualities 1 and 2 chosen, an experience hero of 3 is taken and an
                // ordinary hero of 3 is not.
                return hero.record.onlyId != intensifyTarget() && !hero.isGoldHero() &&
                       (hero.isExpHero() || m_intensifyStars.contains(hero.kind.Star));
            default: return false;
        }
    };
    for (const uint32_t id : m_displayOrder) {
        if (m_selection.size() >= multiplePickOf(rules).cap) break;
        // An answer has taken heroes away since the order was made, so the rest of it is stale too.
        if (!player().getHeroInfo(id)) break;
        const auto hero = findOwnedHero(id);
        if (hero && !isInService(id) && isWanted(*hero)) m_selection.add(id);
    }
    showSelection();
}

void CHeroList::ExtrangeGroup() {
    if (m_state == Refine) {
        // m_refinePicks remembers earlier groups. Were the limit 5, with 12 free heroes and the
        // selection cleared in between, the picks would be 1 to 5, 6 to 10, then 11 and 12; that
        // last group falls short, so the memory is wiped.
        for (const uint32_t id : m_displayOrder) {
            if (m_selection.size() >= kRefining.cap) break;
            if (isInService(id)) continue;
            // As with the automatic selection, the rest of a stale order is not to be trusted.
            if (!player().getHeroInfo(id)) break;
            if (_isHaveSel(id) || !findOwnedHero(id)) continue;
            m_selection.add(id);
            m_refinePicks.insert(id);
        }
        showSelection();
    }
    // The end of the list is reached, and the next pick starts over.
    if (m_selection.size() < kRefining.cap) m_refinePicks.clear();
}

const std::set<uint8_t>& CHeroList::getAutoStars() const {
    return m_state == Sell ? m_sellStars : m_intensifyStars;
}

// The condition must match the one in getAutoStars, or the set cleared would not be the set shown.
void CHeroList::clearAutoStars() {
    (m_state == Sell ? m_sellStars : m_intensifyStars).clear();
}
