#pragma once

#include <cstdint>

#include "data/tables/rows/HeroStats.h"
#include "framework/Singleton.h"

struct MSG_PLAYER_BASE_DB;

/// A hero's HP, attack, speed, skill attack and fight value as the screens show them: finds the hero and
/// its team, and hands them to the formulas of HeroStats. Keeps no state.
class HeroValueManager : public Singleton<HeroValueManager, Lifetime::Process> {
public:
    // An owned hero, with its fetters when it stands in the current formation. 0 when not owned.
    int getHeroHpSelf(uint32_t uniqueId) const;
    int getHeroAttackSelf(uint32_t uniqueId) const;
    float getHeroSpeedSelf(uint32_t uniqueId) const;
    int getHeroSKillAttackSelf(uint32_t uniqueId) const;
    int getHeroFightSelf(uint32_t uniqueId) const;

    // The hero in slot 0 to 3 of another player's formation.
    int getHeroHpOther(const MSG_PLAYER_BASE_DB* other, uint8_t slot) const;
    int getHeroAttackOther(const MSG_PLAYER_BASE_DB* other, uint8_t slot) const;
    float getHeroSpeedOther(const MSG_PLAYER_BASE_DB* other, uint8_t slot) const;
    int getHeroSkillAttackOther(const MSG_PLAYER_BASE_DB* other, uint8_t slot) const;
    int getHeroFightOther(const MSG_PLAYER_BASE_DB* other, uint8_t slot) const;

    // A hero at a given level. With a unique id, base id and advance are the owned hero's instead.
    int getHeroHpByLvl(uint32_t uniqueId, uint16_t baseId, uint8_t level, uint16_t advance) const;
    int getHeroAttackByLvl(uint32_t uniqueId, uint16_t baseId, uint8_t level, uint16_t advance) const;
    float getHeroSpeedByLvl(uint32_t uniqueId, uint16_t baseId, uint8_t level, uint16_t advance) const;
    int getHeroSKillAttackByLvl(uint32_t uniqueId, uint16_t baseId, uint8_t level, uint16_t advance) const;
    int getHeroFightByLvl(uint32_t uniqueId, uint16_t baseId, uint8_t level, uint16_t advance) const;

    int getHeroFightByVal(uint8_t level, uint16_t baseId, int hp, int attack, float speed) const;

    /// Always of formation 0, whichever is current.
    int getFormationFightSelf() const;
    int getFormationFightOther(const MSG_PLAYER_BASE_DB* other) const;
};
