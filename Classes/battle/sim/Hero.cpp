/*
 * Fills a hero from its battle record and table row, clears its state around each attack, and
 * turns buffs and talents into attack and speed modifiers. Init and vacate both end in Reset.
 * Reset and UpdateWhenRoundOver share _clearWhenRoundOver, which like UpdateWhenAttackStart relies
 * on clearAttackState. Modifiers add up, so they have to be cleared before buffs are reapplied.
 */
#include "battle/sim/Hero.h"

#include "battle/sim/Formulas.h"
#include "battle/sim/PveBattle.h"
#include "data/tables/rows/HeroRows.h"
#include "data/tables/rows/SkillRows.h"

namespace {

constexpr TextId kAttackUpBanner{5002};
constexpr TextId kSpeedUpBanner{5003};
constexpr TextId kGuardBanner{5006};
constexpr TextId kWeakPointUpBanner{5011};

// The stage that teaches the unique skill leaves it ready after use.
constexpr uint16_t kUniqueSkillLesson = 4;

constexpr int32_t kLaunchMs = 3000;

uint16_t radiusOf(uint8_t stars) {
    // Radii run from 34 at two stars or fewer to 42 at six or more. The largest equals the margin
    // between kArenaWalls and kPlayfield.
    return 30 + 2 * std::clamp<int>(stars, 2, 6);
}

}  // namespace

bool Hero::Init(const BattleHeroRecord& record, const T_Point& position, uint8_t slot) {
    const T_HeroInfo* row = environment().heroRow(record.baseId);
    // Both checks come before the first setter, so a refused record leaves the former hero
    // untouched.
    if (!row || record.id == 0) return false;

    Creature::Reset();
    SetIdx(slot);
    SetPosition(position);
    SetID(record.id);
    SetBaseID(record.baseId);
    SetQuality(row->Star);
    setRadii(radiusOf(row->Star), radiusOf(row->Star));
    SetLvl(record.level);
    SetAttribute(knownElement(row->Attribute));
    SetRace(row->Race);
    SetAtkWithoutBuff(record.attack);
    SetFreAtkWithoutBuff(saturateToSigned(record.friendAttack));
    SetHpWithoutBuff(saturateToSigned(record.hp));
    SetStandSpeed(record.standSpeed);
    // Reads the field set just above, so the base HP has to be stored first.
    SetMaxHp(m_HpWithoutBuff);
    SetAttackType(row->AtkType);
    SetPassiveType(row->PassiveType);
    SetFreSklID(0, row->PassiveSklID);
    SetUniqueSklID(row->ActiveSklID);
    // Needs the skill id from the line before; a hero without a unique skill gets 0 rounds.
    SetSklRound(uniqueSkill() ? uniqueSkill()->readyRounds : 0);
    // Nothing of the last battle's flight may reach into this one: a server replays it from nothing.
    SetDirection({});
    // Reset does not touch this flag or the friend skill permissions, so they are cleared here.
    SetDoUniqueSkl(false);
    SetHitFreHeroDoSkill(false);
    Reset();
    return true;
}

void Hero::vacate(uint8_t slot) {
    Creature::Reset();
    SetIdx(slot);
    SetID(0);
    SetBaseID(0);
    SetMaxHp(0);
    // Runs last because it looks up talents by base id; earlier it would still find the departed
    // hero's.
    Reset();
}

void Hero::Reset() {
    ResetMaxHp();
    for (SkillRun& run : m_FreSklRuns) run.cancel();
    for (SkillRun& run : m_UniqueSklRuns) run.cancel();
    _clearWhenRoundOver();
    SetMoveTime(0);

    // applyPassiveTalent only inserts into this set, so types that a former hero ignored would
    // otherwise carry over.
    m_PropIgnoreTypes.clear();
    const T_HeroInfo* row = environment().heroRow(GetBaseID());
    resetPassiveTalents(row ? row->talentIds : std::span<const uint16_t>());
}

void Hero::Dead() {
    // Talents for the hero's own death run before a revive is offered, and also in a world boss
    // battle, which offers none.
    m_battle.ProgressHeroTalent(TalentTrigger::OwnDeath, 0, *this);
    if (!environment().isWorldBossBattle()) environment().offerRevive(*this);
}

void Hero::UpdateWhenAttackStart() {
    clearAttackState();
    // activeUniqueSkill returns null from here on, so a unique launch has to set the flag after
    // this call.
    SetDoUniqueSkl(false);
    UpdateAllCollSrcPos();
    SetHit(false);
    SetHitWall(false);
    m_RoundHitHeros.clear();
    m_RoundHitMonsters.clear();
    m_RoundHitProps.clear();
    // Has to follow clearAttackState, which would wipe the modifiers that the buffs add.
    reapplyBuffs(BuffSide::Attack);
}

void Hero::UpdateWhenRoundOver() {
    _clearWhenRoundOver();
    // Attack modifiers were cleared as well, but only the defence side is reapplied here; the
    // attack side waits for UpdateWhenAttackStart.
    reapplyBuffs(BuffSide::Defence);
    CaltBuffRound(BuffSide::Defence);
}

// Leaves the skill runs alone; Reset cancels those itself.
void Hero::_clearWhenRoundOver() {
    clearAttackState();
    clearDefenceModifiers();
    SetFreSklCount(0);
    SetUniqueSklCount(0);
    SetProgressPosOverlap(false);
}

void Hero::clearAttackState() {
    clearAttackModifiers();
    SetFreAtkUpParam(0);
    SetUniqueAtkUpParam(0);
    SetWeakUpParam(0);
    SetSpeedUpParam(0);
    SetMultipleAtkTarget(0);
    SetMultipleAtkTimes(0);
    SetMultipleAtkWaitTime(0);
    SetImmediatelyStop(false);
}

bool Hero::IsAttackOver() const {
    const auto isPending = [](const SkillRun& run) { return run.repetitionsLeft != 0; };
    // A hero that has stopped moving is still attacking while a multiple attack waits or a friend
    // or unique skill has repetitions left.
    return m_MoveTime == 0 && m_MultipleAtkWaitTime < 1 && std::ranges::none_of(m_FreSklRuns, isPending) &&
           std::ranges::none_of(m_UniqueSklRuns, isPending);
}

int32_t Hero::GetAttack() const {
    return modifiedAttack(m_AtkWithoutBuff, m_AttackUpParam.factor());
}

int32_t Hero::GetFreAttack() const {
    return modifiedAttack(m_FreAtkWithoutBuff, m_FreAtkUpParam.factor());
}

int32_t Hero::GetUniqueAttack() const {
    // Adds shares where GetAttack takes a factor, so the plain attack is not part of the sum.
    return modifiedAttack(m_AtkWithoutBuff, m_AttackUpParam.share() + m_UniqueAtkUpParam.share());
}

int32_t Hero::GetAttackTime() const {
    // Each full 3 of speed above the threshold adds 1 ms. With passive type 2 the threshold is
    // 14000, so a speed of 14900 gives 3000 + 900 / 3 = 3300 ms; at or below it the time stays
    // 3000.
    return kLaunchMs + std::max(0, m_StandSpeed - GetHeroSpeedCritical(m_PassiveType)) / 3;
}

bool Hero::IsPropIgnore(uint8_t propType) const {
    return m_PropIgnoreTypes.contains(kEveryKind) || m_PropIgnoreTypes.contains(propType);
}

bool Hero::crossesWalls() const {
    return m_AttackType == AttackType::MagicPierce || m_AttackType == AttackType::MagicRebound;
}

const T_SkillInfo* Hero::uniqueSkill() const {
    // Callers have to check for null, which is what a hero without a unique skill returns.
    return m_UniqueSklID == 0 ? nullptr : environment().skillRow(m_UniqueSklID);
}

void Hero::NoticeRoundSub(uint8_t rounds) {
    if (m_SklRound == 0) return;
    // Takes off no more than is left: 2 rounds less 3 gives 0, where a plain subtraction would
    // wrap the unsigned byte to 255.
    m_SklRound -= std::min(m_SklRound, rounds);
    environment().refreshSkillRounds(*this);
}

void Hero::NoticeRoundReset() {
    if (uniqueSkill() && m_battle.GetBaseID() != kUniqueSkillLesson) m_SklRound = uniqueSkill()->readyRounds;
}

void Hero::_addBuffEffect(BuffType type, int32_t param1, int32_t param2, BuffSide side) {
    if (!_isBuffTypeStartProgress(type, side)) return;
    // One attack buff raises the hero's own, friend skill and unique skill modifiers together. The
    // percent is unsigned 16-bit, so a negative parameter would wrap.
    const auto raiseAttack = [this](uint16_t percent) {
        AddAttackUpParam(percent);
        AddFreAtkUpParam(percent);
        AddUniqueAtkUpParam(percent);
        environment().showBuffAura(*this, BuffType::AttackUp);
    };
    const auto raiseSpeed = [this](uint16_t percent) {
        AddSpeedUpParam(percent);
        environment().showBuffAura(*this, BuffType::SpeedUp);
    };
    switch (type) {
        case BuffType::SpeedUp: raiseSpeed(param1); break;
        case BuffType::AttackUp: raiseAttack(param1); break;
        case BuffType::WeakPointUp: AddWeakUpParam(param1); break;
        case BuffType::SpeedAndAttackUp:
            // The combined buff carries speed in the first parameter and attack in the second.
            raiseAttack(param2);
            raiseSpeed(param1);
            break;
        default: Creature::_addBuffEffect(type, param1, param2, side); break;
    }
}

TextId Hero::bannerOf(BuffType type) {
    switch (type) {
        case BuffType::SpeedUp: return kSpeedUpBanner;
        case BuffType::AttackUp: return kAttackUpBanner;
        case BuffType::WeakPointUp: return kWeakPointUpBanner;
        case BuffType::Guard: return kGuardBanner;
        default: return TextId::None;
    }
}

void Hero::_showUIBuffTip(BuffType type) {
    // A banner takes precedence over a caption. SpeedAndAttackUp has no banner, so it depends on
    // captionOf, and a type with neither shows nothing.
    if (bannerOf(type) != TextId::None) {
        environment().showBanner(bannerOf(type));
    } else if (!captionOf(type).empty()) {
        environment().showHeroCaption(*this, captionOf(type));
    }
}

void Hero::applyPassiveTalent(const T_TalentInfo& talent) {
    switch (talent.effect) {
        // The target may be kEveryKind, which makes IsPropIgnore true for every prop.
        case TalentEffect::IgnoreProps: m_PropIgnoreTypes.insert(talent.target); break;
        case TalentEffect::AttackUpAgainstProps: AddPropAtkParam(talent.target, talent.value); break;
        default: Creature::applyPassiveTalent(talent); break;
    }
}
