/*
 * Loads a monster from its table row into a wave slot and keeps its state through the rounds.
 * Skill counts fall in NoticeRoundSub and rise in AddRound, and a filled slot at 0 is due.
 * Temporary modifiers are cleared and then rebuilt from the buffs, attack ones when an attack
 * starts and defence ones when a round ends. The resistances set up in Reset stay outside that
 * cycle and feed GetByHitParam.
 */
#include "battle/sim/Monster.h"

#include <cstdio>

#include "battle/sim/PveBattle.h"
#include "data/tables/rows/MonsterRows.h"
#include "data/tables/rows/SkillRows.h"

namespace {

constexpr uint16_t kRehitDistance = 130;
constexpr float kBodyShare = 0.8f;  // of the radius
constexpr float kWeakPointRadius = 32;
constexpr int32_t kDyingMs = 1000;
constexpr int32_t kPauseAfterDeathMs = 2000;
constexpr int32_t kPauseAfterBossDeathMs = 3000;

}  // namespace

bool Monster::Reset(uint32_t id, uint16_t baseId, uint8_t level, const T_Point& position, uint8_t slot) {
    SetID(id);
    SetBaseID(baseId);
    const T_MonsterInfo* row = id != 0 && baseId != 0 ? environment().monsterRow(baseId) : nullptr;
    // A failed Reset has already replaced both ids but leaves the rest of the slot as it was.
    if (!row) return false;

    Creature::Reset();
    SetByHitDis(kRehitDistance);
    SetIdx(slot);
    // A row radius of 50 gives a collision radius and half sizes of 40, while the object's own
    // radius stays 50.
    setRadii(row->radius, truncateTo<uint16_t>(row->radius * kBodyShare));
    SetPosition(position);
    SetLvl(level);
    SetQuality(codeOf(row->quality));
    SetAttribute(knownElement(row->element));
    SetRace(row->race);
    // A world boss keeps the HP that the server sent.
    if (!environment().isWorldBossBattle() || environment().isBattleTest()) {
        SetMaxHp(std::max(0, row->hp));
        ResetMaxHp();
    }

    for (uint8_t index = 0; index < kSkillSlots; ++index) {
        // A slot past the end of the row's list, or one whose skill has no row, gets id 0 and so
        // never becomes due.
        const T_SkillInfo* skill =
            index < row->skills.size() ? environment().skillRow(row->skills[index].skillId) : nullptr;
        SetSkillID(index, skill ? row->skills[index].skillId : 0);
        SetRound(index, skill ? skill->readyRounds : 0);
        // Monster objects are reused from wave to wave. Repetitions left over from the previous
        // one would still make IsSkillNeedAtk true.
        m_SklRuns[index].cancel();
    }

    SetDeadWaitTime(0);
    _clearWhenRoundOver();
    // Back to 100 before the talents are applied, or they would pile onto those of the slot's
    // previous monster. Two talents of 50 take a resistance from 100 to 50 and then to 25.
    m_IgnoreThroughPercent = m_IgnoreReboundPercent = m_IgnoreAllSklPercent = {};
    resetPassiveTalents(row->talentIds);
    return true;
}

void Monster::Dead() {
    // IsDead stays false until this time has run down to 0. Both battle pauses below are longer
    // than it.
    SetDeadWaitTime(kDyingMs);
    m_battle.SetWaitTime(kPveStateHeroRoundOver, isBoss() ? kPauseAfterBossDeathMs : kPauseAfterDeathMs);
    if (isBoss()) environment().slowDownForBossDeath();
}

void Monster::UpdateWhenAttackStart() {
    clearAttackModifiers();
    reapplyBuffs(BuffSide::Attack);
}

void Monster::UpdateWhenRoundOver() {
    // Attack modifiers are cleared here as well, but come back only in UpdateWhenAttackStart.
    _clearWhenRoundOver();
    reapplyBuffs(BuffSide::Defence);
    CaltBuffRound(BuffSide::Defence);
}

void Monster::_clearWhenRoundOver() {
    clearAttackModifiers();
    clearDefenceModifiers();
    // Lets a hero that has already scored on the weak point score on it again.
    m_CommonHitWeakIDs.clear();
}

void Monster::NoticeRoundSub(uint8_t rounds) {
    // The minimum stops the unsigned count at 0: 2 rounds left less 3 gives 0, not 255.
    for (uint8_t& left : m_Rounds) left -= std::min(left, rounds);
    environment().refreshSkillRounds(*this);
}

void Monster::AddRound(uint8_t rounds) {
    // A dying monster is not yet dead here, so it can still be delayed.
    if (IsDead()) return;
    for (uint8_t slot = 0; slot < kSkillSlots; ++slot) {
        if (m_SkillIDs[slot] != 0) m_Rounds[slot] += rounds;
    }
    environment().refreshSkillRounds(*this);

    environment().showMonsterCaption(*this, delayCaption(rounds));
}

std::string Monster::delayCaption(uint32_t rounds) {
    char caption[64];
    std::snprintf(caption, sizeof caption, "攻击延迟 %u 回合", static_cast<unsigned>(rounds));
    return caption;
}

uint8_t Monster::GetRoundAttackSkl() const {
    // The lowest due slot wins: with slots 1 and 3 due, the result is 1 for as long as slot 1
    // stays due.
    for (uint8_t slot = 0; slot < kSkillSlots; ++slot) {
        if (isSkillDue(slot)) return slot;
    }
    return kNoSlot;
}

bool Monster::IsSkillNeedAtk() const {
    return std::ranges::any_of(m_SklRuns, [](const SkillRun& run) { return run.repetitionsLeft != 0; });
}

int32_t Monster::GetAttack(uint8_t slot) const {
    const T_MonsterInfo* row = environment().monsterRow(GetBaseID());
    if (!row || slot >= row->skills.size()) return 0;
    return modifiedAttack(row->skills[slot].attack, m_AttackUpParam.factor());
}

float Monster::GetByHitParam(HitKind kind, SkillKind skill, Element element, uint8_t race) const {
    const float base = damageTakenFactor(1, element, race);
    switch (kind) {
        case HitKind::Pierce:
        case HitKind::MagicPierce: return base * m_IgnoreThroughPercent.factor();
        case HitKind::Rebound:
        case HitKind::MagicRebound: return base * m_IgnoreReboundPercent.factor();
        // The general and the per-skill resistance multiply, so a general one of 50 halves what
        // the other leaves. Hits of the default kinds meet neither.
        case HitKind::Skill: return base * m_IgnoreAllSklPercent.factor() * GetIgnoreSklPercent(skill);
        default: return base;
    }
}

bool Monster::IsWeakCollision(const T_Point& point, uint16_t half, float scale) const {
    // Here the weak point is a square with half sides of 32 * scale, 48 at a scale of 1.5;
    // IsWeakMove treats it as a circle of that radius.
    const auto weakHalf = truncateTo<uint16_t>(kWeakPointRadius * scale);
    return IsRectCollision(m_WeakPos, weakHalf, weakHalf, point, half, half);
}

bool Monster::IsWeakMove(const T_Line& path, uint16_t halfWidth, float scale) const {
    return IsCollisionByCircleAndRect(m_WeakPos, kWeakPointRadius * scale, path, halfWidth);
}

T_Point Monster::GetSurfaceEdgePosition(Side side, uint8_t place) const {
    const int32_t radius = GetCollisionR();
    // Runs from +radius at place 0 through 0 at place 10 to -radius at place 20. With a radius of
    // 40, place 0 on the top side is (40, 32), its right end.
    const float along = toFloat(radius - scaled(radius, toFloat(place) / 10));
    const float outward = toFloat(radius - scaled(radius, 0.2f));
    switch (side) {
        case Side::Top: return {along, outward};
        case Side::Bottom: return {-along, -outward};
        case Side::Left: return {-outward, along};
        default: return {outward, -along};
    }
}

T_Point Monster::GetSurfaceEdgePositionInWorld(Side side, uint8_t place) const {
    return GetPosition() + GetSurfaceEdgePosition(side, place);
}

void Monster::_showUIBuffTip(BuffType type) {
    if (!captionOf(type).empty()) environment().showMonsterCaption(*this, captionOf(type));
}

void Monster::applyPassiveTalent(const T_TalentInfo& talent) {
    switch (talent.effect) {
        case TalentEffect::ResistPiercing: AddIgnoreThroughPercent(talent.value); break;
        case TalentEffect::ResistRebounding: AddIgnoreReboundPercent(talent.value); break;
        case TalentEffect::ResistSkills: AddIgnoreAllSklPercent(talent.value); break;
        default: Creature::applyPassiveTalent(talent); break;
    }
}
