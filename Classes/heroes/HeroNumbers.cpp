/*
 * Gathers a hero's five figures from HeroValueManager into one value, so that screens need not ask
 * for each. The sources differ in how the hero is identified: by unique id, by kind, or by a slot
 * on another player's card. The result is a copy and does not follow later changes.
 */
#include "heroes/HeroNumbers.h"

#include "data/HeroValueManager.h"
#include "data/tables/rows/Format.h"

namespace {

// The braces fill the fields by position, so the calls must keep the declared order: hp, attack,
// speed, skill attack, fight.
HeroNumbers atLevel(uint32_t onlyId, uint16_t baseId, uint8_t level, uint16_t advance) {
    const HeroValueManager& values = *HeroValueManager::Instance();
    return {values.getHeroHpByLvl(onlyId, baseId, level, advance),
            values.getHeroAttackByLvl(onlyId, baseId, level, advance),
            values.getHeroSpeedByLvl(onlyId, baseId, level, advance),
            values.getHeroSKillAttackByLvl(onlyId, baseId, level, advance),
            values.getHeroFightByLvl(onlyId, baseId, level, advance)};
}

}  // namespace

HeroNumbers HeroNumbers::ofOwned(uint32_t onlyId) {
    const HeroValueManager& values = *HeroValueManager::Instance();
    return {values.getHeroHpSelf(onlyId), values.getHeroAttackSelf(onlyId), values.getHeroSpeedSelf(onlyId),
            values.getHeroSKillAttackSelf(onlyId), values.getHeroFightSelf(onlyId)};
}

HeroNumbers HeroNumbers::ofOwnedAt(uint32_t onlyId, uint8_t level) {
    // The unique id identifies the hero here, so base id and advance go in as 0; ofKind does the
    // reverse.
    return atLevel(onlyId, 0, level, 0);
}

HeroNumbers HeroNumbers::ofKind(uint16_t baseId, uint8_t level, uint16_t advance) {
    return atLevel(0, baseId, level, advance);
}

HeroNumbers HeroNumbers::ofOther(const MSG_PLAYER_BASE_DB& card, uint8_t slot) {
    const HeroValueManager& values = *HeroValueManager::Instance();
    return {values.getHeroHpOther(&card, slot), values.getHeroAttackOther(&card, slot),
            values.getHeroSpeedOther(&card, slot), values.getHeroSkillAttackOther(&card, slot),
            values.getHeroFightOther(&card, slot)};
}

std::string HeroNumbers::speedText() const {
    // Two decimals always show: 1.5 becomes "1.50".
    return formatString("%.2f", speed);
}
