// What a flying hero's touches do to walls, monsters and fellows; the weak point and the combo.
#include "battle/sim/Formulas.h"
#include "battle/sim/PveBattle.h"
#include "data/tables/rows/MonsterRows.h"
#include "data/tables/rows/SkillRows.h"

namespace {

// Milliseconds before the next strike of a multiple hit; the finale gets the longer wait below.
constexpr int32_t kMultipleHitIntervalMs = 140;
constexpr int32_t kMultipleHitFinaleMs = 500;

}  // namespace

void PveBattle::HeroCommonAttack(Hero& hero, Monster& monster, Contact contact) {
    if (monster.IsDead()) return;

    // A second hit inside one contact counts double; passing the weak point alone deals nothing.
    float factor = !contact.newHit ? 0 : contact.fresh ? 1 : 2;
    // With a weak parameter of 1.5, a fresh hit counts 1.5 and a second hit in the same contact 3,
    // while a mere pass stays 0 * 1.5 = 0.
    if (contact.weak) factor *= hero.GetHitWeakParam();

    const Element element = hero.GetAttribute();
    const HitKind kind = hitKindOf(hero.GetAttackType());
    const float bonus = GetAttackBonusByAttType(element, monster.GetAttribute());
    // The product is cut to whole points before the contact factor comes in, so the order of the
    // steps changes the result: 101 attack * 1.5 bonus with a random factor of 1 gives 151, and
    // doubled 302, not 303.
    const int32_t base = truncateTo(bonus * (GetDamageRand() * toFloat(hero.GetAttack())));
    const int32_t damage =
        scaled(scaled(base, factor), monster.GetByHitParam(kind, SkillKind::None, element, hero.GetRace()) *
                                         hero.GetAtkUpParam(monster.GetAttribute(), monster.GetRace()));
    // What gets recorded is the change that AlterHp returns, not the damage computed above.
    hero.RecordMonsterHpAlter(monster.GetIdx(), monster.AlterHp(-damage));

    const bool critical = contact.newHit && contact.weak;
    if (critical) m_environment.playWeakPointHit(monster.GetWeakPosition(), 0);
    m_environment.showHit(monster, {.damage = damage,
                                    .elementBonus = bonus,
                                    .from = contact.weak ? monster.GetWeakPosition() : hero.GetPosition(),
                                    .element = element,
                                    .kind = contact.newHit ? kind : HitKind::WeakPointPass});
    // A pass over the weak point deals no damage but still adds 1 to the combo; a new hit on it
    // adds 2.
    _addCombo(critical ? 2 : 1);
}

void PveBattle::_heroMultipleAttackStart(Hero& hero, Monster& monster, const T_SkillInfo& skill) {
    // The flight ends here, and a hero whose position collides with the monster is handed to
    // NoticePosOverlap with the monster's box before the strikes begin.
    hero.Stop();
    if (monster.IsCollision(hero.GetPosition())) {
        hero.NoticePosOverlap(monster.GetPosition(), monster.GetWidth(), monster.GetHeight(), true);
    }
    hero.SetMultipleAtkTarget(monster.GetIdx());
    // The count is held in one byte, so the skill's value has to stay within 0 to 255.
    hero.SetMultipleAtkTimes(static_cast<uint8_t>(skill.value));
    _heroMultipleCommonAttack(hero);
}

// Each wait ends in a strike. The last hit gets its wait only when a skill shape follows it, so without one a
// count of n strikes n - 1 times: kept, as a server replaying the battle counts so.
void PveBattle::_heroMultipleCommonAttack(Hero& hero) {
    const T_SkillInfo* skill = hero.uniqueSkill();
    const bool hasFinale = skill && skill->kind != SkillKind::None;

    // With a finale, a count of 3 takes four calls: 3 to 2 and 2 to 1 each wait 140 ms, 1 to 0
    // waits 500 ms, and the call that finds 0 casts the shape. Without one, the third call goes
    // straight on to showing the hero at rest.
    if (hero.GetMultipleAtkTimes() > 0) {
        m_environment.showMultipleAttack(hero);
        hero.SetMultipleAtkTimes(hero.GetMultipleAtkTimes() - 1);
        if (hero.GetMultipleAtkTimes() > 0) return hero.SetMultipleAtkWaitTime(kMultipleHitIntervalMs);
        if (hasFinale) return hero.SetMultipleAtkWaitTime(kMultipleHitFinaleMs);
    } else if (hasFinale) {
        // The finale's raise is in value2, because value already holds the number of hits.
        hero.AddUniqueAtkUpParam(skill->value2);
        _heroStaticUniqueFreSkillAttack(hero, *skill);
    }
    m_environment.showHeroAtRest(hero);
}

void PveBattle::_onHeroFirstHitEvent(Hero& hero) {
    // Ends the launch effect once per flight, and for the current attacker alone; fellows set
    // moving by it pass through here without effect.
    if (&hero != &attacker() || hero.IsHit()) return;
    hero.SetHit(true);
    m_environment.stopLaunchEffect(hero);
}

void PveBattle::_onHeroHitWallEvent(Hero& hero) {
    // Compares by the order of the enum: types placed after Rebound get the crossing sound.
    m_environment.playSound(hero.GetAttackType() > AttackType::Rebound ? BattleSound::WallCrossed
                                                                       : BattleSound::WallHit);
    // Must be asked before the flag is set below, or the first wall would never count as a first
    // hit.
    if (!hero.IsHitWall()) _onHeroFirstHitEvent(hero);
    hero.SetHitWall(true);
}

void PveBattle::_onHeroHitMonsterEvent(Hero& hero, Monster& monster) {
    const T_SkillInfo* skill = hero.activeUniqueSkill();
    // True until AddRoundHitMonster runs further down, so a multiple hit starts on the first
    // monster of the round and on no later one.
    if (!hero.IsRoundHitMonsters()) {
        _onHeroFirstHitEvent(hero);
        if (skill && skill->effect == SkillEffect::MultipleHit)
            _heroMultipleAttackStart(hero, monster, *skill);
    }
    // From here on each monster is affected once a round, however often it is touched again.
    if (hero.IsRoundHitMonster(&monster)) return;
    hero.AddRoundHitMonster(&monster);
    if (!skill || !skill->onTouch) return;

    const auto curse = [&](BuffType type) {
        monster.InsertBuffEffect(type, skill->value, skill->value2, skill->onTouchRounds, false);
    };
    switch (skill->effect) {
        case SkillEffect::BuffMonsters: curse(BuffType{codeOf(skill->kind)}); break;
        case SkillEffect::WeakenMonsters: curse(BuffType::AttackDown); break;
        case SkillEffect::DelayMonsters: monster.AddRound(skill->onTouchRounds); break;
        default: break;
    }
}

void PveBattle::_onHeroHitHeroEvent(Hero& hero, Hero& fellow) {
    // The sound plays on each touch; the skill's effect is limited to the first touch of each
    // fellow.
    m_environment.playSound(BattleSound::HeroHitsHero);
    if (!hero.IsRoundHitHeros()) _onHeroFirstHitEvent(hero);
    if (hero.IsRoundHitHero(&fellow)) return;
    if (const T_SkillInfo* skill = hero.activeUniqueSkill()) applyTouchEffect(hero, fellow, *skill);
    hero.AddRoundHitHero(&fellow);
}

// The weak point walks through every position of every plan, one a turn.
void PveBattle::_caltWeakShowPlan() {
    // With plans of 3 and 2 positions the walk is (0,0), (0,1), (0,2), (1,0), (1,1) and then (0,0)
    // again. A plan that is not found resets both indexes to 0.
    const T_WeakInfo* plan = m_environment.weakPlan(m_WeakPlanIdx);
    const auto nextPosition = static_cast<uint8_t>(m_WeakPosIdx + 1);
    const bool planGoesOn = plan && nextPosition < plan->positions.size();
    SetWeakPosIdx(planGoesOn ? nextPosition : 0);
    if (planGoesOn) return;
    const auto nextPlan = static_cast<uint8_t>(m_WeakPlanIdx + 1);
    SetWeakPlanIdx(plan && nextPlan < m_environment.weakPlanCount() ? nextPlan : 0);
}

void PveBattle::_noticeMonsterWeak() {
    const T_WeakInfo* plan = m_environment.weakPlan(m_WeakPlanIdx);
    if (!plan || m_WeakPosIdx >= plan->positions.size()) return;

    // The living monsters that have a weak point share one side and place, each measured along its
    // own edge.
    const T_WeakShowPos spot = plan->positions[m_WeakPosIdx];
    for (Monster* monster : livingMonsters()) {
        if (!monster->hasWeakPoint()) continue;
        const T_Point offset = monster->GetSurfaceEdgePosition(Side{spot.side}, spot.place);
        // Stored as a point in the arena, since HeroCommonAttack uses it as the origin of a hit;
        // the display gets the bare offset.
        monster->SetWeakPosition(monster->GetPosition() + offset);
        m_environment.showWeakPoint(*monster, offset);
        m_environment.openGuide(BattleGuide::WeakPoint);
    }
}

void PveBattle::_addCombo(uint8_t hits) {
    SetCombo(m_Combo + hits);
    m_environment.showCombo(m_Combo);
}

void PveBattle::_clearCombo() {
    m_environment.reportCombo(m_Combo);
    _progressIsFinishStarCondision(StarConditionKind::ComboAtLeast);
    m_environment.hideCombo();
}
