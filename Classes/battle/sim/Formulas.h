// The fixed factors of damage and speed.
#pragma once

#include "battle/sim/BattleTypes.h"

/// 1 unless both elements are among the five.
float GetAttackBonusByAttType(Element attacker, Element defender);

/// Damage has no spread, so that a server can replay a battle.
constexpr float GetDamageRand() {
    return 1;
}

/// The stand speed above which a launch lasts longer.
uint16_t GetHeroSpeedCritical(uint8_t passiveType);

// What is left of a hero's speed after a hit.
float GetHitMonsterSlow(AttackType attackType, uint8_t passiveType);
float GetHitSpaceWallSlow(AttackType attackType, uint8_t passiveType);
float GetHitPropSlow(AttackType attackType, uint8_t passiveType);
