/*
 * Builds a HeroStats for one hero and reads a single number from it. The getters find their hero
 * through ownedHero, otherHero or heroAtLevel, which give an empty optional when there is no such
 * hero, and the small readers below them turn that into 0. Nothing is cached: player data and
 * tables are read again on each call, so a change of level or formation shows the next time a
 * value is asked for. The formation totals are sums of the single fight values.
 */
#include "data/HeroValueManager.h"

#include <optional>

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"

namespace {

/// The own team's fetters and fight value always come from this formation, whichever is current.
constexpr size_t kRatedFormation = 0;

const CStaticDB& tables() {
    return *CStaticDB::Instance();
}

void addSeries(FetterSet& team, uint16_t baseId) {
    // A base id without a row in the hero table adds no fetter.
    if (const T_HeroInfo* info = tables().getHeroInfo(baseId)) team.insert(info->fetterId);
}

// Collects the fetters of the main and the junior heroes alike. A formation entry that matches no
// owned hero is passed over.
FetterSet _getFormationInfo() {
    FetterSet team;
    const auto addOwned = [&team](uint32_t uniqueId) {
        if (const MSG_HERO_DB* hero = player().getHeroInfo(uniqueId)) addSeries(team, hero->baseId);
    };
    for (const uint32_t uniqueId : player().getFormation(kRatedFormation)) addOwned(uniqueId);
    for (const uint32_t uniqueId : player().getJuniorFormation(kRatedFormation)) addOwned(uniqueId);
    return team;
}

FetterSet _getOtherFetterID(const MSG_PLAYER_BASE_DB& other) {
    FetterSet team;
    for (const MSG_HERO_DB hero : other.heroes) addSeries(team, hero.baseId);
    for (const uint16_t baseId : other.juniorBaseIds) {
        // A base id of 0 is a junior place without a hero.
        if (baseId != 0) addSeries(team, baseId);
    }
    return team;
}

using Stats = std::optional<HeroStats>;

/// At the given level, or else at its own.
Stats ownedHero(uint32_t uniqueId, std::optional<uint8_t> level = std::nullopt) {
    const MSG_HERO_DB* hero = player().getHeroInfo(uniqueId);
    if (!hero) return std::nullopt;
    // A given level replaces only the hero's own level; base id and advance still come from the
    // owned hero. A hero outside the current formation is rated with an empty fetter set.
    return HeroStats(tables(), {hero->baseId, level.value_or(hero->level), hero->advance},
                     player().isInCurFormation(uniqueId) ? _getFormationInfo() : FetterSet{});
}

Stats otherHero(const MSG_PLAYER_BASE_DB* other, uint8_t slot) {
    // The slot is checked before it indexes the heroes, so a null player or a slot past the
    // formation ends as a value of 0.
    if (!other || slot >= kFormationSlots) return std::nullopt;
    const MSG_HERO_DB hero = other->heroes[slot];
    return HeroStats(tables(), {hero.baseId, hero.level, hero.advance}, _getOtherFetterID(*other));
}

// The unique id decides the source. With id 7 and level 20, owned hero 7 is rated at level 20 and
// the passed base id and advance are ignored; if 7 is not owned the result is empty, with no
// fallback to the base id. With id 0 the passed values are used as they are, without fetters.
Stats heroAtLevel(uint32_t uniqueId, HeroGrowth hero) {
    return uniqueId != 0 ? ownedHero(uniqueId, hero.level) : HeroStats(tables(), hero);
}

int hp(const Stats& stats) {
    return stats ? stats->_calculationHpVal() : 0;
}
int attack(const Stats& stats) {
    return stats ? stats->_calculationAttackVal() : 0;
}
float speed(const Stats& stats) {
    return stats ? stats->_calculationSpeedVal() : 0;
}
int skillAttack(const Stats& stats) {
    return stats ? stats->_calculationSkillAttackVal() : 0;
}
int fight(const Stats& stats) {
    return stats ? stats->_calculationFightVal() : 0;
}

}  // namespace

int HeroValueManager::getHeroHpSelf(uint32_t uniqueId) const {
    return hp(ownedHero(uniqueId));
}

int HeroValueManager::getHeroAttackSelf(uint32_t uniqueId) const {
    return attack(ownedHero(uniqueId));
}

float HeroValueManager::getHeroSpeedSelf(uint32_t uniqueId) const {
    return speed(ownedHero(uniqueId));
}

int HeroValueManager::getHeroSKillAttackSelf(uint32_t uniqueId) const {
    return skillAttack(ownedHero(uniqueId));
}

int HeroValueManager::getHeroFightSelf(uint32_t uniqueId) const {
    return fight(ownedHero(uniqueId));
}

int HeroValueManager::getHeroHpOther(const MSG_PLAYER_BASE_DB* other, uint8_t slot) const {
    return hp(otherHero(other, slot));
}

int HeroValueManager::getHeroAttackOther(const MSG_PLAYER_BASE_DB* other, uint8_t slot) const {
    return attack(otherHero(other, slot));
}

float HeroValueManager::getHeroSpeedOther(const MSG_PLAYER_BASE_DB* other, uint8_t slot) const {
    return speed(otherHero(other, slot));
}

int HeroValueManager::getHeroSkillAttackOther(const MSG_PLAYER_BASE_DB* other, uint8_t slot) const {
    return skillAttack(otherHero(other, slot));
}

int HeroValueManager::getHeroFightOther(const MSG_PLAYER_BASE_DB* other, uint8_t slot) const {
    return fight(otherHero(other, slot));
}

int HeroValueManager::getHeroHpByLvl(uint32_t uniqueId, uint16_t baseId, uint8_t level,
                                     uint16_t advance) const {
    return hp(heroAtLevel(uniqueId, {baseId, level, advance}));
}

int HeroValueManager::getHeroAttackByLvl(uint32_t uniqueId, uint16_t baseId, uint8_t level,
                                         uint16_t advance) const {
    return attack(heroAtLevel(uniqueId, {baseId, level, advance}));
}

float HeroValueManager::getHeroSpeedByLvl(uint32_t uniqueId, uint16_t baseId, uint8_t level,
                                          uint16_t advance) const {
    return speed(heroAtLevel(uniqueId, {baseId, level, advance}));
}

int HeroValueManager::getHeroSKillAttackByLvl(uint32_t uniqueId, uint16_t baseId, uint8_t level,
                                              uint16_t advance) const {
    return skillAttack(heroAtLevel(uniqueId, {baseId, level, advance}));
}

int HeroValueManager::getHeroFightByLvl(uint32_t uniqueId, uint16_t baseId, uint8_t level,
                                        uint16_t advance) const {
    return fight(heroAtLevel(uniqueId, {baseId, level, advance}));
}

int HeroValueManager::getHeroFightByVal(uint8_t level, uint16_t baseId, int hp, int attack,
                                        float speed) const {
    // The level and base id choose the hero, while HP, attack and speed are the caller's. No
    // advance is passed, so it keeps its default, and no fetters are handed over.
    return HeroStats(tables(), {baseId, level}).fightWith(hp, attack, speed);
}

int HeroValueManager::getFormationFightSelf() const {
    int total = 0;
    // Entries that match no owned hero add 0. Junior heroes are not summed; they can count only
    // through the fetters they bring to the others.
    for (const uint32_t uniqueId : player().getFormation(kRatedFormation))
        total += getHeroFightSelf(uniqueId);
    return total;
}

int HeroValueManager::getFormationFightOther(const MSG_PLAYER_BASE_DB* other) const {
    int total = 0;
    // A null player gives 0 for every slot and so a total of 0.
    for (uint8_t slot = 0; slot < kFormationSlots; ++slot) total += getHeroFightOther(other, slot);
    return total;
}
