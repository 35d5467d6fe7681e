/*
 * Looks up the fixed multipliers that scale damage and speed. The functions keep no state and draw
 * nothing at random, so equal arguments give equal factors. Wall and prop hits both go through
 * GetHitMonsterSlow, so a change there reaches all three kinds of hit.
 */
#include "battle/sim/Formulas.h"

namespace {

// The passive types of the hero table that change how much speed a hit takes. Heroes of the third
// lose the least.
constexpr uint8_t kBalanced = 1;
constexpr uint8_t kSwift = 2;
constexpr uint8_t kNimble = 3;

}  // namespace

float GetAttackBonusByAttType(Element attacker, Element defender) {
    constexpr float kBonus[kElementCount][kElementCount]{
        {1.0f, 0.8f, 1.2f, 1.0f, 1.0f},  // fire
        {1.2f, 1.0f, 0.8f, 1.0f, 1.0f},  // water
        {0.8f, 1.2f, 1.0f, 1.0f, 1.0f},  // wood
        {1.0f, 1.0f, 1.0f, 1.0f, 1.3f},  // light
        {1.0f, 1.0f, 1.0f, 1.3f, 1.0f},  // dark
    };
    // Codes 1 to 5 become indices 0 to 4, so None has to leave before the lookup. Rows are
    // attackers: water against fire reads kBonus[1][0], 1.2.
    if (knownElement(attacker) == Element::None || knownElement(defender) == Element::None) return 1;
    return kBonus[codeOf(attacker) - 1][codeOf(defender) - 1];
}

uint16_t GetHeroSpeedCritical(uint8_t passiveType) {
    constexpr uint16_t kThresholds[]{12000, 13000, 14000, 15000};
    // Types above 3 fall back to the first entry, 12000, instead of reading past the array.
    return kThresholds[passiveType <= kNimble ? passiveType : 0];
}

float GetHitMonsterSlow(AttackType attackType, uint8_t passiveType) {
    const bool plainPierce = attackType == AttackType::Pierce;
    if (passiveType == kNimble) return plainPierce ? 0.85f : 0.9f;
    // The 0.75 is left for Pierce with a type outside 1 to 3; MagicPierce does not count as Pierce
    // here and gets 0.8.
    return plainPierce && passiveType != kBalanced && passiveType != kSwift ? 0.75f : 0.8f;
}

float GetHitSpaceWallSlow(AttackType attackType, uint8_t passiveType) {
    return GetHitMonsterSlow(attackType, passiveType);
}

float GetHitPropSlow(AttackType attackType, uint8_t passiveType) {
    // MagicRebound is not Rebound, so it keeps its full speed too.
    return attackType == AttackType::Rebound ? GetHitMonsterSlow(attackType, passiveType) : 1;
}

BuffType GetBuffTypeByUniqueSklType(SkillEffect effect) {
    switch (effect) {
        case SkillEffect::SpeedUp: return BuffType::SpeedUp;
        case SkillEffect::AttackUp: return BuffType::AttackUp;
        case SkillEffect::SpeedAndAttackUp: return BuffType::SpeedAndAttackUp;
        case SkillEffect::WeakPointUp: return BuffType::WeakPointUp;
        case SkillEffect::Guard: return BuffType::Guard;
        default: return BuffType::None;
    }
}
