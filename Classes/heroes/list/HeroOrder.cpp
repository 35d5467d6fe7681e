/*
 * Puts the player's heroes in the order in which the hero list shows them. The list's state splits
 * them into sections: some heroes go ahead, some go to the end, and the rest stand between. Each
 * section is sorted for itself by a number from _getSortValue, and greater numbers come first. A
 * reversed order therefore keeps the same sorting and turns the numbers round instead. m_skipped
 * is shared by the sections and keeps a hero from being placed twice.
 */
#include "heroes/list/HeroOrder.h"

#include <algorithm>

#include "data/HeroValueManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "heroes/OwnedHero.h"

namespace {

/// A reversed order subtracts its values from this.
constexpr uint32_t kCeiling = 999'999;
// Codes must not exceed these limits, as byCode subtracts them without a sign.
constexpr uint32_t kAttributeLimit = 6;
constexpr uint32_t kSkillKindLimit = 16;
/// Not the share that intensifying passes on, which is greater.
constexpr double kSortedExpShare = 0.5;

// Amounts of 50 and 80 become 999,949 and 999,919 when reversed, so the smaller one comes first.
// The amount must not exceed kCeiling, since the subtraction is unsigned.
uint32_t byAmount(uint32_t amount, bool reversed) {
    return reversed ? kCeiling - amount : amount;
}

/// Unreversed, the lowest code comes first.
uint32_t byCode(uint32_t code, uint32_t limit, bool reversed) {
    // With a limit of 6, codes 1 and 4 give 5 and 2, and reversed they give 2 and 5. The added 1
    // keeps a reversed code 0 above the 0 that stands for a missing table row.
    return reversed ? code + 1 : limit - code;
}

uint32_t byQuality(const OwnedHero& hero, bool reversed) {
    // Stars outweigh the ability to evolve, and that outweighs the style, as long as style codes
    // stay below 10. A four-star hero that can evolve, with style 2, gets 412: ahead of 403,
    // behind 500.
    const uint32_t value = 100u * hero.kind.Star + (hero.canEvolve() ? 10 : 0) + codeOf(hero.kind.starStyle);
    // Wraps below zero for every hero alike, which leaves the exact reverse.
    return reversed ? 5 - value : value;
}

uint32_t byOfferedExp(const OwnedHero& hero, bool reversed) {
    if (hero.isUntrained()) return byAmount(static_cast<uint32_t>(hero.kind.offeredExp), reversed);
    const double share = hero.totalExp() * kSortedExpShare;
    // A total of 3,001 gives 1,500, or 998,498 when reversed. The step through int64_t lets a
    // share above the ceiling wrap, whereas converting a negative double straight to unsigned is
    // undefined.
    return static_cast<uint32_t>(static_cast<int64_t>(reversed ? kCeiling - share : share));
}

uint32_t activeSkillKind(const OwnedHero& hero) {
    const T_SkillInfo* skill = CStaticDB::Instance()->getSkillInfo(hero.kind.ActiveSklID);
    return skill ? codeOf(skill->kind) : 0;
}

std::vector<uint32_t> heroesWhere(bool (*isWanted)(uint16_t baseId)) {
    std::vector<uint32_t> ids;
    for (const auto& [id, hero] : player().getHeroes()) {
        if (isWanted(hero.baseId)) ids.push_back(id);
    }
    return ids;
}

/// The fighters, then the juniors, of the formations from `first` to before `end`.
std::vector<std::vector<uint32_t>> teamSections(std::size_t first, std::size_t end) {
    std::vector<uint32_t> fighters;
    std::vector<uint32_t> juniors;
    for (std::size_t index = first; index < end; ++index) {
        std::ranges::copy(player().getFormation(index), std::back_inserter(fighters));
        std::ranges::copy(player().getJuniorFormation(index), std::back_inserter(juniors));
    }
    return {fighters, juniors};
}

}  // namespace

TextId nameOf(HeroSortKey key) {
    switch (key) {
        case HeroSortKey::Level: return TextId{40060};
        case HeroSortKey::Fight: return texts::kFightValue;
        case HeroSortKey::Quality: return TextId{40059};
        case HeroSortKey::Hp: return texts::kHp;
        case HeroSortKey::Attack: return texts::kAttack;
        case HeroSortKey::Speed: return texts::kSpeed;
        case HeroSortKey::Attribute: return TextId{40061};
        case HeroSortKey::Skill: return TextId{40182};
        case HeroSortKey::OfferedExp: return TextId{40551};
    }
    return TextId::None;
}

std::vector<uint32_t> HeroOrder::of(HeroListState state, HeroSortId sortId, std::set<uint32_t> hidden) {
    const Section last = _addPostID(state);
    Section rest;
    for (const auto& [id, hero] : player().getHeroes()) {
        // Heroes of the last section are left out here, or the rest would place them first and the
        // last section would skip them. The binary search needs their ids ascending, which holds
        // only if getHeroes runs in ascending order.
        if (!std::ranges::binary_search(last, id)) rest.push_back(id);
    }

    HeroOrder order(sortId, std::move(hidden));
    // The rest still contains the heroes of these sections; they keep their place ahead because
    // _sort skips ids it has already handled.
    for (const Section& section : _addPreID(state)) order._sort(section);
    order._sort(rest);
    order._sort(last);

    std::vector<uint32_t> ids;
    for (const Placed& placed : order.m_placed) ids.push_back(placed.onlyId);
    return ids;
}

uint32_t HeroOrder::_getSortValue(uint32_t onlyId, HeroSortId sortId) {
    const MSG_HERO_DB* record = player().getHeroInfo(onlyId);
    if (!record) return 0;
    const HeroValueManager& values = *HeroValueManager::Instance();
    const bool reversed = sortId.reversed;
    // The level and the stats need no table row: a hero whose kind the table lacks keeps its level, and its
    // stats are 0. Without the row, the keys of the kind give 0.
    const std::optional<OwnedHero> hero = findOwnedHero(onlyId);
    switch (sortId.key) {
        case HeroSortKey::Level: return byAmount(record->level, reversed);
        case HeroSortKey::Fight: return byAmount(values.getHeroFightSelf(onlyId), reversed);
        case HeroSortKey::Hp: return byAmount(values.getHeroHpSelf(onlyId), reversed);
        case HeroSortKey::Attack: return byAmount(values.getHeroAttackSelf(onlyId), reversed);
        case HeroSortKey::Speed:
            // Keeps two decimals of the speed: 1.25 sorts as 125.
            return byAmount(static_cast<uint32_t>(values.getHeroSpeedSelf(onlyId) * 100), reversed);
        case HeroSortKey::Quality: return hero ? byQuality(*hero, reversed) : 0;
        case HeroSortKey::Attribute:
            return hero ? byCode(codeOf(hero->kind.Attribute), kAttributeLimit, reversed) : 0;
        case HeroSortKey::Skill: return hero ? byCode(activeSkillKind(*hero), kSkillKindLimit, reversed) : 0;
        case HeroSortKey::OfferedExp: return hero ? byOfferedExp(*hero, reversed) : 0;
    }
    return 0;
}

std::vector<HeroOrder::Section> HeroOrder::_addPreID(HeroListState state) {
    using enum HeroListState;
    const std::size_t current = player().getCurHeroFormation();
    switch (state) {
        case Sell: return {heroesWhere(CPlayer::IsGoldHero)};
        case Intensifying:
        case IntensifyOfferings: return {heroesWhere(CPlayer::IsCashHero)};
        case JuniorHero:
        // Only the current formation goes ahead in these two states, while the default puts the
        // teams of all formations there.
        case FormationChange: return teamSections(current, current + 1);
        case Inert:
        case AdvanceOffering: return {};
        default: return teamSections(0, kFormationCount);
    }
}

HeroOrder::Section HeroOrder::_addPostID(HeroListState state) {
    const bool offering = state == HeroListState::Intensifying || state == HeroListState::IntensifyOfferings;
    return offering ? heroesWhere(CPlayer::IsGoldHero) : Section{};
}

void HeroOrder::_sort(const Section& section) {
    // Marks where this section begins. Comparing only from here on keeps a high value from moving
    // a hero into an earlier section.
    const std::size_t from = m_placed.size();
    for (const uint32_t id : section) {
        // A hero in several formations is placed once, by the first section that names it.
        if (m_skipped.insert(id).second) _compareValue(id, from);
    }
}

/// Among equal values the newcomer goes first, unless it can join heroes of its own kind.
void HeroOrder::_compareValue(uint32_t onlyId, std::size_t from) {
    const MSG_HERO_DB* record = player().getHeroInfo(onlyId);
    // An id that the player does not own gets no place, though _sort has already noted it as
    // handled.
    if (!record) return;
    const Placed hero{onlyId, record->baseId, _getSortValue(onlyId, m_sortId)};

    // Finds the heroes of this section with the same value; if there are none, the empty range
    // marks the spot that keeps the values descending.
    const auto equals = std::ranges::equal_range(m_placed.begin() + static_cast<std::ptrdiff_t>(from),
                                                 m_placed.end(), hero.value, std::greater{}, &Placed::value);
    const auto twin = std::ranges::find(equals, hero.baseId, &Placed::baseId);
    // Given 80 of kind A and then 80 of kind B, a new 80 of kind B goes between them, and one of
    // kind C goes before both.
    m_placed.insert(twin != equals.end() ? twin : equals.begin(), hero);
}
