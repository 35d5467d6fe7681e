/*
 * Decides which heroes a pick hides, how the listed ones are marked and why a hero is refused a
 * place. The state of the list selects a test, which is then run over all heroes of the player.
 * Marks and refusals are worked out for one hero at a time from the current formations, so they
 * need no earlier call. Series matter throughout: a line-up of fighters and juniors is not to hold
 * the same series twice.
 */
#include "heroes/list/PickRules.h"

#include <algorithm>
#include <functional>

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "heroes/OwnedHero.h"
#include "heroes/detail/CHeroInfo.h"
#include "heroes/formation/Fetters.h"
#include "home/CMainMenu.h"

namespace {

constexpr TextId kAlreadyLinedUp{40148};
constexpr TextId kAlreadyInThisSlot{40153};
constexpr TextId kSeriesLinedUp{40473};
constexpr TextId kAlreadyJunior{40627};

constexpr std::string_view kFighterMark = "new_03/InTeamIcon.png";
constexpr std::string_view kJuniorMark = "new_03/FatterIcon.png";
constexpr std::string_view kIntensifiedMark = "new_03/IntensifyTargetIcon.png";
constexpr std::string_view kReplacedMark = "new_03/FormationTargetIcon.png";
constexpr std::string_view kChosenMark = "Hook.png";

constexpr uint8_t kLeastRefinedQuality = 3;
constexpr uint8_t kLeastAdvancedQuality = 4;

using HeroTest = std::function<bool(const OwnedHero&)>;

/// The series of the current fighters and of one formation's juniors, without the hero that leaves.
std::set<uint16_t> seriesLinedUp(std::size_t juniorFormation, uint32_t leaving) {
    std::set<uint16_t> series;
    const auto note = [&](uint32_t id) {
        // Leaving this hero out frees its series, so that another hero of the same series can take
        // its place.
        if (id != leaving) series.insert(seriesOf(id));
    };
    std::ranges::for_each(player().getCurFormation(), note);
    std::ranges::for_each(player().getJuniorFormation(juniorFormation), note);
    // Without this, heroes whose series is 0 would count as lined up already.
    series.erase(0);
    return series;
}

/// The series that the current fighters have fetters with, up to the first empty slot.
std::set<uint16_t> wantedPartners() {
    std::set<uint16_t> partners;
    for (const uint32_t id : player().getCurFormation()) {
        const auto fighter = findOwnedHero(id);
        if (!fighter) break;
        const T_Fetters_Info* group = CStaticDB::Instance()->getFettersInfo(fighter->kind.fetterId);
        // A fighter without fetters adds nothing, but the walk goes on to the next one.
        if (!group) continue;
        for (const T_Fetters& fetter : group->fetters)
            partners.insert(fetter.partners.begin(), fetter.partners.end());
    }
    return partners;
}

bool cannotBeGivenUp(const OwnedHero& hero) {
    // The lock is asked of the detail screen, and just when that screen exists.
    const auto* detail = existingScreen<CHeroInfo>();
    return isInService(hero.record.onlyId) || (detail && detail->isHeroLock(hero.record.onlyId));
}

// With a quality of 4, a 3-star hero is hidden and a 4-star one stays. Material is hidden whatever
// its stars.
HeroTest materialOrBelow(uint8_t quality) {
    return [quality](const OwnedHero& hero) { return hero.isMaterial() || hero.kind.Star < quality; };
}

// What stays listed are other heroes of the target's series that neither fight in the current
// formation nor serve as its juniors. For a target that is not owned the test is null, which hides
// nobody.
HeroTest noDuplicateOf(uint32_t target) {
    if (!player().getHeroInfo(target)) return nullptr;
    return [target, series = seriesOf(target)](const OwnedHero& hero) {
        const uint32_t id = hero.record.onlyId;
        return id == target || hero.kind.fetterId != series || player().isInCurFormation(id) ||
               isCurrentJunior(id);
    };
}

HeroTest uselessAsJunior(uint32_t replaced) {
    // Juniors are always saved to formation 0.
    return [present = seriesLinedUp(0, replaced), wanted = wantedPartners()](const OwnedHero& hero) {
        // Both sets are worked out once, when the rule is made, and not for each hero. If the
        // fighters want series 12 and 15 and 12 is lined up already, just the heroes of series 15
        // stay listed.
        return player().isInCurFormation(hero.record.onlyId) || present.contains(hero.kind.fetterId) ||
               !wanted.contains(hero.kind.fetterId);
    };
}

HeroTest unfitAsFighter(uint32_t replaced) {
    return [present = seriesLinedUp(player().getCurHeroFormation(), replaced)](const OwnedHero& hero) {
        // Current fighters stay listed even though their series is present, because choosing one
        // makes the two swap places.
        return !player().isInCurFormation(hero.record.onlyId) &&
               (hero.isMaterial() || present.contains(hero.kind.fetterId));
    };
}

/// Null when the state hides nobody.
HeroTest hidingRule(const PickContext& pick) {
    using enum HeroListState;
    switch (pick.state) {
        case Sell:
        case IntensifyOfferings: return cannotBeGivenUp;
        case Refine: return materialOrBelow(kLeastRefinedQuality);
        case AdvanceTarget: return materialOrBelow(kLeastAdvancedQuality);
        case AdvanceOffering: return noDuplicateOf(pick.subject);
        case IntensifyTarget: return &OwnedHero::isAtLevelCap;
        case JuniorHero: return uselessAsJunior(pick.subject);
        case EvolutionTarget: return std::not_fn(&OwnedHero::canEvolve);
        case FormationChange: return unfitAsFighter(pick.subject);
        default: return nullptr;
    }
}

// The caller says whether the hero fights, since some states count the current formation and
// others any formation. Fighting outranks being a junior.
std::string_view serviceMark(uint32_t onlyId, bool fights) {
    if (fights) return kFighterMark;
    return isCurrentJunior(onlyId) ? kJuniorMark : std::string_view{};
}

}  // namespace

std::set<uint32_t> hiddenHeroes(const PickContext& pick) {
    std::set<uint32_t> hidden;
    const HeroTest hides = hidingRule(pick);
    if (!hides) return hidden;
    for (const auto& [id, record] : player().getHeroes()) {
        // A hero of an unknown kind cannot be shown, so it must not be picked either.
        const auto hero = findOwnedHero(id);
        if (!hero || hides(*hero)) hidden.insert(id);
    }
    return hidden;
}

std::string_view statusMarkOf(uint32_t onlyId, const PickContext& pick) {
    using enum HeroListState;
    switch (pick.state) {
        case Inert: return {};
        case AdvanceOffering: return onlyId == pick.advanceOffering ? kChosenMark : std::string_view{};
        case JuniorHero: {
            const bool fights = player().isInCurFormation(onlyId);
            // The hero to be replaced gets its own mark just while it really is a current junior;
            // otherwise the ordinary marks apply.
            if (!fights && onlyId == pick.subject && isCurrentJunior(onlyId)) return kReplacedMark;
            return serviceMark(onlyId, fights);
        }
        case FormationChange:
            return onlyId == pick.subject ? kReplacedMark
                                          : serviceMark(onlyId, player().isInCurFormation(onlyId));
        case Intensifying:
        case IntensifyOfferings:
            // Apart from the hero being intensified, these two states mark heroes as the default
            // does, counting fighters of any formation.
            if (onlyId == pick.subject) return kIntensifiedMark;
            [[fallthrough]];
        default: return serviceMark(onlyId, player().isInFormation(onlyId));
    }
}

bool isInService(uint32_t onlyId) {
    return player().isInFormation(onlyId) || isCurrentJunior(onlyId);
}

bool isCurrentJunior(uint32_t onlyId) {
    return player().isInJuniorFormation(player().getCurHeroFormation(), onlyId);
}

TextId refusalAsJunior(uint32_t onlyId, uint32_t replaced) {
    // This comes before the series test, so choosing the very junior that is to be replaced is
    // refused here.
    if (player().isInCurFormation(onlyId) || isCurrentJunior(onlyId)) return kAlreadyLinedUp;
    const bool twice = seriesLinedUp(player().getCurHeroFormation(), replaced).contains(seriesOf(onlyId));
    return twice ? kSeriesLinedUp : TextId::None;
}

// Fighters are checked before juniors. A newcomer may share the series of the hero it replaces,
// since that one leaves: with a hero of series 5 replaced, another of series 5 passes the
// fighters, while one of series 8 is refused if a fighter of series 8 stands before it.
TextId refusalAsFighter(uint32_t onlyId, uint32_t replaced) {
    if (onlyId == replaced) return kAlreadyInThisSlot;
    const uint8_t series = seriesOf(onlyId);
    for (const uint32_t fighter : player().getCurFormation()) {
        // Returning here also skips the juniors: a swap brings no new series into the line-up.
        if (fighter == onlyId) return TextId::None;  // the two swap places
        if (seriesOf(fighter) == series && series != seriesOf(replaced)) return kSeriesLinedUp;
    }
    for (const uint32_t junior : player().getJuniorFormation(player().getCurHeroFormation())) {
        // Tested before the series, because a junior shares its own series and would otherwise get
        // the less exact message.
        if (junior == onlyId) return kAlreadyJunior;
        if (junior != 0 && seriesOf(junior) == series) return kSeriesLinedUp;
    }
    return TextId::None;
}
