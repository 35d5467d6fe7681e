/*
 * Works out a team's fetters from the static tables and the player's formations, and keeps no
 * state of its own. teamFetters pairs each fetter with its owner, and isActive then asks
 * isSeriesPresent about every partner. The list comes from formation 0, but presence is judged in
 * the current formation and its juniors.
 */
#include "heroes/formation/Fetters.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "heroes/OwnedHero.h"

namespace {

bool isOfSeries(uint32_t onlyId, uint16_t series) {
    // An empty slot has id 0; without the first test it could match series 0, which seriesOf gives
    // for heroes not owned.
    return onlyId != 0 && seriesOf(onlyId) == series;
}

}  // namespace

uint8_t seriesOf(uint32_t onlyId) {
    return CStaticDB::Instance()->getHeroFetterIDByOnlyID(onlyId);
}

std::vector<uint16_t> TeamFetter::partners() const {
    std::vector<uint16_t> series = fetter->partners;
    // Works on a copy, so the table's own list keeps the owner's series.
    std::erase(series, owner->fetterId);
    return series;
}

bool TeamFetter::isActive() const {
    // With no partners left to ask for, the fetter counts as active.
    return std::ranges::all_of(partners(), isSeriesPresent);
}

std::vector<TeamFetter> teamFetters() {
    std::vector<TeamFetter> fetters;
    const Formation team = player().getFormation(0);
    for (int slot = 0; slot < std::ssize(team); ++slot) {
        const auto hero = findOwnedHero(team[slot]);
        const T_Fetters_Info* group =
            hero ? CStaticDB::Instance()->getFettersInfo(hero->kind.fetterId) : nullptr;
        // Skipped slots still count, so `slot` remains the owner's real place in the formation.
        if (!group) continue;
        for (const T_Fetters& fetter : group->fetters) fetters.push_back({&fetter, &hero->kind, slot});
    }
    return fetters;
}

bool isSeriesPresent(uint16_t series) {
    return player().IsInFightOrFetterFormation(player().getCurHeroFormation(), series);
}

std::size_t countMembersPresent(const T_Fetters& fetter) {
    std::size_t count = 0;
    for (const uint16_t series : fetter.partners) {
        const auto belongs = [series](uint32_t id) { return isOfSeries(id, series); };
        // Counts heroes, not series: two present heroes of one series add 2.
        count += std::ranges::count_if(player().getCurFormation(), belongs) +
                 std::ranges::count_if(player().getJuniorFormation(player().getCurHeroFormation()), belongs);
    }
    return count;
}

uint32_t bestHeroOfSeries(uint16_t series) {
    // Pairs compare by their first part first, so advance 3 at level 1 beats advance 2 at level
    // 80.
    const auto standing = [](const MSG_HERO_DB& hero) { return std::pair(+hero.advance, +hero.level); };
    const MSG_HERO_DB* best = nullptr;
    for (const auto& [id, hero] : player().getHeroes()) {
        // The strict comparison keeps the hero met first when two stand equal.
        if (isOfSeries(id, series) && (!best || standing(hero) > standing(*best))) best = &hero;
    }
    return best ? best->onlyId : 0;
}
