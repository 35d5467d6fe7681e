// The monsters' turn: who attacks when, the repetitions of their skills, and their deaths.
#include "battle/sim/PveBattle.h"
#include "battle/sim/SkillCast.h"
#include "data/tables/rows/MonsterRows.h"

namespace {

// Milliseconds before the first repetition; monsters that are not common take the longer wind-up.
constexpr int32_t kCommonWindUpMs = 300;
constexpr int32_t kEliteWindUpMs = 450;
constexpr int32_t kBetweenMonstersMs = 1000;

bool isReadyToAttack(const Monster& monster) {
    return !monster.IsDead() && monster.GetRoundAttackSkl() != kNoSlot;
}

}  // namespace

bool PveBattle::_isMonsterAttackRound() {
    const auto first = std::ranges::find_if(monsters(), isReadyToAttack);
    // With nobody ready, neither the attack index nor the hit flag is touched.
    if (first == monsters().end()) return false;
    SetMonsterAtksIdx(first->GetIdx());
    SetHeroByHit(true);
    return true;
}

void PveBattle::_progressIsMonsterAtk() {
    // The index names the next monster to look at. With three monsters of which the middle one is
    // not ready, the first call uses 0 and leaves 1; the second skips 1, uses 2 and leaves 3, the
    // value that _progressIsMonsterRoundOver waits for.
    while (m_MonsterAtksIdx < m_MonsterMax && !isReadyToAttack(m_Monsters[m_MonsterAtksIdx]))
        SetMonsterAtksIdx(m_MonsterAtksIdx + 1);
    if (m_MonsterAtksIdx >= m_MonsterMax) return;

    Monster& attacker = m_Monsters[m_MonsterAtksIdx];
    SetMonsterAtksIdx(m_MonsterAtksIdx + 1);
    startMonsterSkills(attacker);
    SetWaitTime(kPveStateMonsterAttack, kBetweenMonstersMs);
    // Enters the attack state again for the monsters left, after the wait set above.
    if (m_MonsterAtksIdx < m_MonsterMax) _progressState(kPveStateMonsterAttack);
}

void PveBattle::startMonsterSkills(Monster& monster) {
    const uint8_t firstSlot = monster.GetRoundAttackSkl();
    // All skills due from the first slot onwards start in the same attack, each with its own run.
    for (uint8_t slot = firstSlot; slot < Monster::kSkillSlots; ++slot) {
        const T_SkillInfo* skill = m_environment.skillRow(monster.GetSkillID(slot));
        if (!skill || !monster.isSkillDue(slot)) continue;

        monster.SetRound(slot, skill->readyRounds);
        SkillRun& run = monster.skillRun(slot);
        if (skill->kind == SkillKind::BouncingBeam) {
            // BouncingBeam is the one kind aimed here, at the start of the wind-up. The pick among
            // the heroes depends on the skill's id and repetitions.
            const Hero* target = _getRandHero(aimValue(monster, skill->id + skill->repetitions));
            // Without a target the later slots are given up as well.
            if (!target) return;
            run.aimBeam(monster.GetPosition(), target->GetPosition() - monster.GetPosition());
        }
        run.schedule(skill->repetitions, monster.isCommon() ? kCommonWindUpMs : kEliteWindUpMs);
        // Tied to the first slot, so that several skills in one attack do not repeat it.
        if (slot == firstSlot) monster.UpdateWhenAttackStart();

        for (Prop& prop : props()) {
            // The propId is merely tested for being non-zero: it brings out all scheduled props
            // that belong to this monster. Its unscheduled ones appear at its death, in
            // DelMonsterProps.
            const bool isSummoned = skill->propId != 0 && prop.GetMaster() == &monster &&
                                    prop.row().spawnValue != T_PropInfo::kUnscheduled;
            if (isSummoned) _createProp(prop, false, monster.GetPosition());
        }
        m_environment.showMonsterAttack(monster);
    }
}

void PveBattle::_progressIsMonsterRoundOver() {
    // The dead are left out, so a monster killed in the middle of its skill cannot hold up the end
    // of the turn.
    const auto isAttacking = [](const Monster& monster) {
        return !monster.IsDead() && monster.IsSkillNeedAtk();
    };
    if (m_MonsterAtksIdx == m_MonsterMax && std::ranges::none_of(monsters(), isAttacking)) {
        _progressState(MonsterAtkOver);
    }
}

void PveBattle::_monsterUpdate(Monster& monster, int32_t ms) {
    if (monster.IsDead()) return;

    for (uint8_t slot = 0; slot < Monster::kSkillSlots; ++slot) {
        if (monster.skillRun(slot).advance(ms)) repeatMonsterSkill(monster, slot);
    }
    if (monster.GetDeadWaitTime() > 0) {
        // Clamped so that the test for 0 holds in one step: with 30 ms left and a step of 50, the
        // wait becomes 0, and the outer condition is false from then on.
        monster.SetDeadWaitTime(std::max(0, monster.GetDeadWaitTime() - ms));
        if (monster.GetDeadWaitTime() == 0) _monsterDead(monster);
    }
}

void PveBattle::repeatMonsterSkill(Monster& monster, uint8_t slot) {
    SkillRun& run = monster.skillRun(slot);
    const T_SkillInfo* skill = m_environment.skillRow(monster.GetSkillID(slot));
    if (!skill) return run.cancel();

    // Counted from 0, as the run was scheduled with all repetitions: 4 in the row and 4 left give
    // 0, which plays the sound once per cast.
    const uint32_t repetition = skill->repetitions - run.repetitionsLeft;
    if (repetition == 0) m_environment.playSkillSound(skill->kind);
    _monsterAttack(monster, slot, *skill, repetition);
    finishRepetition(run, *skill);
    if (run.repetitionsLeft == 0) monster.SendSrvRoundMsg();
}

void PveBattle::_monsterAttack(Monster& monster, uint8_t slot, const T_SkillInfo& skill,
                               uint32_t repetition) {
    castShape({.caster = monster,
               .skill = skill,
               .run = monster.skillRun(slot),
               .attack = monster.GetAttack(slot),
               .repetition = repetition});
}

void PveBattle::_monsterDead(Monster& monster) {
    // A monster whose HP is above 0 again when the wait ends stays alive.
    if (monster.GetHp() > 0) return;

    // A boss in the last wave ends the wave for all its monsters.
    if (monster.isBoss() && m_Batch == m_MaxBatch) _progressCurrBatchMonstersDead();
    DelMonsterProps(monster);
    m_environment.showMonsterDeath(monster);
    SetWaitTime(kPveStateHeroRoundOver, 1);
    if (isTutorialBossWave() && !m_environment.isBattleTest()) {
        const PlotCue cue =
            m_Batch == kFirstCompanionWave ? PlotCue::FirstTutorialBoss : PlotCue::SecondTutorialBoss;
        m_environment.openPlot(m_BaseID, cue, 0, 0);
    }
}

void PveBattle::_caltMonsterBuff(BuffSide side) {
    for (Monster* monster : livingMonsters()) {
        // The side chooses which buffs count down a round; dead monsters are passed over.
        monster->CaltBuffRound(side);
        m_environment.refreshBuffs(*monster, BuffType::None);
    }
}

void PveBattle::_noticeUIMonsterIsDamage() {
    for (const Monster* monster : livingMonsters()) m_environment.settleMonsterHp(*monster);
}

void PveBattle::_noticeMonsterSklRoundSub() {
    for (Monster* monster : livingMonsters()) monster->NoticeRoundSub(1);
}
