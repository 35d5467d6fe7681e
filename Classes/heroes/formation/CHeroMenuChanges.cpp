// Changing the fighters and the juniors: the requests, and what their answers show.

#include "data/HeroValueManager.h"
#include "data/player/CPlayer.h"
#include "framework/overlay/CStateCenter.h"
#include "heroes/OwnedHero.h"
#include "heroes/formation/CHeroMenu.h"
#include "heroes/formation/FetterView.h"
#include "heroes/formation/Fetters.h"
#include "heroes/formation/FormationLoop.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "net/Requests.h"
#include "net/protocol/FormationRecords.h"
#include "net/protocol/LoginDataRecords.h"
#include "ui/Kit.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kPartnerFights{40913};
constexpr TextId kTeamFull{40914};
constexpr TextId kPartnerNotOwned{40915};

/// The texts for a value that rose or fell; each takes the difference.
struct ChangeTexts {
    TextId rose;
    TextId fell;
};
constexpr ChangeTexts kFightChange{TextId{40794}, TextId{40799}};
constexpr ChangeTexts kHpChange{TextId{40795}, TextId{40800}};
constexpr ChangeTexts kSpeedChange{TextId{40796}, TextId{40801}};
constexpr ChangeTexts kSkillAttackChange{TextId{40797}, TextId{40802}};
constexpr ChangeTexts kAttackChange{TextId{40798}, TextId{40803}};

// Shows one message for each value that differs between the two heroes; equal values stay silent.
void floatValueChanges(uint32_t oldHero, uint32_t newHero) {
    const auto floatChange = [&](auto valueOf, const ChangeTexts& texts) {
        const HeroValueManager* values = HeroValueManager::Instance();
        // New minus old, in whole numbers, so a difference of less than one point shows nothing.
        const auto change = static_cast<int>((values->*valueOf)(newHero) - (values->*valueOf)(oldHero));
        if (change > 0) showSuccess(formatText(texts.rose, change));
        // The text gets the difference with its minus sign: from 530 to 500 it is -30.
        if (change < 0) showRefusal(formatText(texts.fell, change));
    };
    floatChange(&HeroValueManager::getHeroFightSelf, kFightChange);
    floatChange(&HeroValueManager::getHeroAttackSelf, kAttackChange);
    floatChange(&HeroValueManager::getHeroHpSelf, kHpChange);
    floatChange(&HeroValueManager::getHeroSpeedSelf, kSpeedChange);
    floatChange(&HeroValueManager::getHeroSKillAttackSelf, kSkillAttackChange);
}

/// Whether every fight and junior slot holds a hero of a series of its own.
bool isTeamFull(const JuniorFormation& juniors) {
    // A set counts two heroes of one series once, so such a team is not full even with every slot
    // taken. Series 0, that of the empty slots, is removed before counting.
    std::set<uint16_t> series;
    for (const uint32_t id : player().getCurFormation()) series.insert(seriesOf(id));
    for (const uint32_t id : juniors) series.insert(seriesOf(id));
    series.erase(0);
    return series.size() >= kFormationSlots + kJuniorSlots;
}

}  // namespace

// Fighters

void CHeroMenu::OnChangeHeroBtnClick() const {
    if (auto* list = menuScreen<CHeroList>())
        list->pickFormationHero(player().getCurFormation()[m_selectedSlot]);
}

void CHeroMenu::saveFormation(uint32_t uniqueId) {
    // Works on a copy. The player model stays as it is until the server agrees and changeHero is
    // called.
    Formation team = player().getCurFormation();
    const uint32_t replaced = team[m_selectedSlot];
    // With team {7, 8, 9, 0}, slot 0 selected and hero 9 chosen, this gives {7, 8, 7, 0} and the
    // next line {9, 8, 7, 0}. Without it hero 9 would stand in two slots. For a hero who doesn't
    // fight yet it finds nothing to replace.
    std::ranges::replace(team, uniqueId, replaced);  // one who fights already swaps places
    team[m_selectedSlot] = uniqueId;
    sendAlone(MSG_REQUEST_FORMATION_HERO{{}, player().getCurHeroFormation(), team});
}

void CHeroMenu::changeHero(uint8_t index, const Formation& before) {
    m_fetterView->_refreshFetterView();
    const Formation after = player().getFormation(index);
    std::vector<int> changed;
    for (int slot = 0; slot < std::ssize(after); ++slot) {
        // A swap changes two slots and leads to the reload below; a single changed slot gets the
        // flight.
        if (before[slot] != after[slot]) changed.push_back(slot);
    }
    // A swap, or a change of another formation, shows the loop anew.
    if (index != player().getCurHeroFormation() || changed.size() != 1) return _initFormation();

    const int slot = changed.front();
    playSound(MusicID::HeroChanged);
    // The shield is released in _callChangeHeroEnd, so the flight has to reach its second
    // callback, or the shield would stay registered.
    overlay().registerShieldControl();
    m_loop->table(slot)->flyOutAndBack([this, slot] { _callChangeHeroIcon(slot); },
                                       [this, slot] { _callChangeHeroEnd(slot); });

    // Filling or emptying a slot leaves nothing to compare, so the method ends here while the
    // flight goes on.
    if (!findOwnedHero(after[slot]) || !findOwnedHero(before[slot])) return;
    floatValueChanges(before[slot], after[slot]);
    m_fetterView->_refreshFetterActivation(false);
}

// Shows the new hero as a still picture while its figure is out of sight; _callChangeHeroEnd shows
// it again without that limit.
void CHeroMenu::_callChangeHeroIcon(int slot) {
    showSlot(slot, true);
}

void CHeroMenu::_callChangeHeroEnd(int slot) {
    overlay().unregisterShieldControl();
    showSlot(slot, false);
    popups().noticeGuideContinue();
}

// Juniors

void CHeroMenu::OnAddFetterHeroClick(std::size_t juniorSlot) {
    popups().noticeGuideContinue();
    // Kept for later: when the hero list comes back with a choice, requestExtraJuniorFormation
    // writes it into this slot.
    m_juniorSlot = juniorSlot;
    if (auto* list = menuScreen<CHeroList>()) {
        list->pickJuniorHero(player().getJuniorID(player().getCurHeroFormation(), juniorSlot));
    }
}

// Works as a switch for one series. A series among the fighters is refused, one among the juniors
// is taken out, and any other is brought in by its best owned hero, if the team has room and the
// player owns one.
void CHeroMenu::OnBuddyHeroBtnClicked(uint16_t series) {
    const uint8_t formation = player().getCurHeroFormation();
    if (player().IsInFightFormation(formation, series)) return showRefusal(kPartnerFights);

    const JuniorFormation juniors = player().getJuniorFormation(formation);
    // Compares the series of each junior, not its id, so whichever hero of the series sits there
    // is found and its slot emptied with 0.
    if (const auto* junior = std::ranges::find(juniors, series, seriesOf); junior != juniors.end()) {
        m_juniorSlot = static_cast<std::size_t>(junior - juniors.begin());
        return requestExtraJuniorFormation(0);
    }

    if (isTeamFull(juniors)) return showRefusal(kTeamFull);
    const uint32_t best = bestHeroOfSeries(series);
    if (best == 0) return showRefusal(kPartnerNotOwned);
    // Without a free slot it takes the one that was chosen last.
    if (const auto* free = std::ranges::find(juniors, 0u); free != juniors.end()) {
        m_juniorSlot = static_cast<std::size_t>(free - juniors.begin());
    }
    requestExtraJuniorFormation(best);
}

// The caller must have set m_juniorSlot. The request carries all the junior slots, with just that
// one changed.
void CHeroMenu::requestExtraJuniorFormation(uint32_t uniqueId) {
    MSG_REQUEST_EXTRA_JUNIOR_FORMATION request;
    request.index = player().getCurHeroFormation();
    // The ids are those of formation 0 whatever the index says, here and when the answer is stored.
    for (std::size_t slot = 0; slot < kJuniorSlots; ++slot)
        request.onlyIds[slot] = player().getJuniorID(0, slot);
    request.onlyIds[m_juniorSlot] = uniqueId;
    sendAlone(request);
}

void CHeroMenu::respExtraJuniorFormation() {
    m_fetterView->_refreshFetterActivation(false);
    m_fetterView->_refreshAddFetterHeroBtn();
    setDisplayPetInfo(m_selectedSlot);
    // The junior may have been picked in the hero list, and this leads back from there to the
    // formation.
    mainMenu()->setLayerState(kState);
}
