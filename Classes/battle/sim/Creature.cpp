/*
 * Keeps a creature's HP within bounds, tallies the HP changes it causes and turns buffs and
 * passive talents into damage factors. The Record methods add changes up by the victim's slot
 * until SendSrvRoundMsg moves them into one report. Timed buffs stay in a list: reapplyBuffs feeds
 * one side of it into the modifiers, and CaltBuffRound counts that side down. Talents fill
 * separate tables, which resetPassiveTalents rebuilds from nothing, and damageTakenFactor
 * multiplies both sources together.
 */
#include "battle/sim/Creature.h"

#include <cstdio>

#include "battle/sim/PveBattle.h"
#include "data/tables/rows/SkillRows.h"

namespace {

constexpr size_t kRecordLineSize = 128;

constexpr char kHeroRecord[] = "(Msg) Round: %d , Hero ID %d: modify: %d, hp: %d";
constexpr char kMonsterRecord[] = "(Msg) Round: %d , Monster ID %d: modify: %d, hp: %d";
constexpr char kPropRecord[] = "(Msg) Round: %d , Prop ID %d: modify: %d, hp: %d";
constexpr char kLengthRecord[] = "msg.Len %d";
constexpr char kBuffRecord[] = "(Buff) Hero id: %d, buff type: %d, param1: %d, param2: %d, round: %d";

// The numbers arrive as enums and integers of several widths, so each is cast to the int that %d
// reads. A line longer than 127 characters is cut, not overrun.
template <const char* Format>
void writeRecord(BattleEnvironment& environment, auto... numbers) {
    char line[kRecordLineSize];
    std::snprintf(line, sizeof line, Format, static_cast<int>(numbers)...);
    environment.writeRecord(line);
}

// Moves a victim's tally, if there is one, into the report.
template <const char* Record>
void moveIntoReport(int32_t& tally, const auto& victim, PveBattle& battle, MSG_REQUEST_SRV_ROUND& report) {
    // A zero tally adds neither a line nor an entry. The exchange empties the tally as it is
    // copied, so the same change is not reported twice. The HP written beside it is the victim's
    // HP at sending, not at the moment of the blow.
    if (tally == 0) return;
    writeRecord<Record>(battle.environment(), battle.GetRound(), victim.GetID(), tally, victim.GetHp());
    report.entries.append(report.count, {victim.GetType(), victim.GetID(), std::exchange(tally, 0)});
}

}  // namespace

// The early answers also cover a maximum of 0: any positive HP is then at least the maximum and
// gives 100, so nothing is divided by zero. 50 of 200 gives 25.
float hpPercentOf(int32_t hp, int32_t maxHp) {
    if (hp <= 0) return 0;
    return hp >= maxHp ? 100 : toFloat(hp) * 100 / toFloat(maxHp);
}

bool Creature::Reset() {
    ClearRoundBuffs();
    m_HeroHpAlters = {};
    m_MonHpAlters = {};
    m_PropHpAlters = {};
    return Object::Reset();
}

// With 30 HP, a delta of -50 leaves 0 and returns -30. For a hero in the tutorial it leaves 1 and
// returns -29, and Dead does not run.
int32_t Creature::AlterHp(int32_t delta) {
    const int32_t before = m_Hp;
    m_Hp = std::max(0, std::min(addSaturating(before, delta), m_MaxHp));
    // Only the story kills a hero in the tutorial.
    if (m_Hp == 0 && GetType() == E_Object_Type::Hero && m_battle.isTutorial()) m_Hp = 1;

    const int32_t change = m_Hp - before;
    // Dead runs only on the step from some HP to none, so a further blow to a dead creature does
    // not repeat it. The change is taken beforehand, so nothing that Dead does to the HP can alter
    // the result.
    if (before != 0 && m_Hp == 0) Dead();
    return change;
}

void Creature::RecordHeroHpAlter(uint8_t slot, int32_t change) {
    SetHeroHpAlter(slot, addSaturating(m_HeroHpAlters[slot], change));
}

void Creature::RecordMonsterHpAlter(uint8_t slot, int32_t change) {
    if (change == 0) return;
    SetMonsterHpAlter(slot, addSaturating(m_MonHpAlters[slot], change));
    // Only a hero's changes to a boss count toward the world boss total. Damage is a negative
    // change, so the sign is turned for the sum.
    if (environment().isWorldBossBattle() && GetType() == E_Object_Type::Hero &&
        m_battle.GetMonster(slot)->isBoss()) {
        m_battle.AddBossByHitValue(-change);
    }
}

void Creature::RecordPropHpAlter(uint8_t slot, int32_t change) {
    SetPropHpAlter(slot, addSaturating(m_PropHpAlters[slot], change));
}

void Creature::SendSrvRoundMsg() {
    // A test battle sends nothing and leaves the tallies standing.
    if (environment().isBattleTest()) return;

    MSG_REQUEST_SRV_ROUND report{{}, GetType(), GetID()};
    for (uint8_t slot = 0; slot < kBattleHeroSlots; ++slot) {
        moveIntoReport<kHeroRecord>(m_HeroHpAlters[slot], *m_battle.GetHero(slot), m_battle, report);
    }
    for (uint8_t slot = 0; slot < kSlotsPerWave; ++slot) {
        moveIntoReport<kMonsterRecord>(m_MonHpAlters[slot], *m_battle.GetMonster(slot), m_battle, report);
    }
    for (uint8_t slot = 0; slot < kSlotsPerWave; ++slot) {
        moveIntoReport<kPropRecord>(m_PropHpAlters[slot], *m_battle.GetProp(slot), m_battle, report);
    }
    // Without any change there is no message, so a second call in a row sends nothing.
    if (report.count == 0) return;
    writeRecord<kLengthRecord>(environment(), sizeof report);
    environment().report(report);
}

// With 0 rounds a buff acts at most once, through `applyNow`, and is neither listed nor captioned.
// The view is told the type separately because the list does not hold the buff yet.
void Creature::InsertBuffEffect(BuffType type, int32_t param1, int32_t param2, uint32_t rounds,
                                bool applyNow) {
    if (applyNow) _addBuffEffect(type, param1, param2, BuffSide::Attack);
    environment().refreshBuffs(*this, type);
    if (rounds == 0) return;
    m_RoundBuffs.push_back({type, param1, param2, static_cast<uint8_t>(rounds)});
    _showUIBuffTip(type);
}

// Counts down one side's buffs and drops those that reach 0; the other side's keep their rounds. A
// buff of 2 rounds survives the first count and goes at the second.
void Creature::CaltBuffRound(BuffSide side) {
    const auto isOfSide = [side](const T_RoundBuff& buff) {
        return _isBuffTypeStartProgress(buff.Type, side);
    };
    for (T_RoundBuff& buff : m_RoundBuffs) {
        if (isOfSide(buff)) --buff.Round;
    }
    std::erase_if(m_RoundBuffs, [&](const T_RoundBuff& buff) { return isOfSide(buff) && buff.Round == 0; });
}

// Being a set, it holds one entry for two buffs of the same type. SpeedAndAttackUp becomes the
// entries of its two halves, so beside an AttackUp buff it adds only SpeedUp.
std::set<BuffType> Creature::GetBuffStates(BuffType extra) const {
    std::set<BuffType> states;
    for (const T_RoundBuff& buff : m_RoundBuffs) _uniqueSklHasThisBuff(states, buff.Type);
    _uniqueSklHasThisBuff(states, extra);
    return states;
}

void Creature::_uniqueSklHasThisBuff(std::set<BuffType>& states, BuffType type) {
    if (type == BuffType::SpeedAndAttackUp) {
        states.insert({BuffType::SpeedUp, BuffType::AttackUp});
    } else {
        _insertBuffUI(states, type);
    }
}

void Creature::_insertBuffUI(std::set<BuffType>& states, BuffType type) {
    if (type != BuffType::None) states.insert(type);
}

void Creature::PrintBuffInfo() const {
    for (const T_RoundBuff& buff : m_RoundBuffs) {
        writeRecord<kBuffRecord>(environment(), GetID(), buff.Type, buff.Param1, buff.Param2, buff.Round);
    }
}

// Three types belong to the defence side. Every other one, None included, counts as attack.
bool Creature::_isBuffTypeStartProgress(BuffType type, BuffSide side) {
    const bool defends = type == BuffType::Guard || type == BuffType::Exposed || type == BuffType::Invincible;
    return defends == (side == BuffSide::Defence);
}

std::string_view Creature::captionOf(BuffType type) {
    switch (type) {
        case BuffType::SpeedUp: return "速度强化";
        case BuffType::AttackUp: return "力量强化";
        case BuffType::WeakPointUp: return "弱点伤害提升";
        case BuffType::Guard: return "被击减免";
        case BuffType::AttackDown: return "攻击减弱";
        case BuffType::Exposed: return "被击加升";
        case BuffType::Invincible: return "无视伤害";
        case BuffType::SpeedAndAttackUp: return "速度&力量强化";
        default: return {};
    }
}

void Creature::_addBuffEffect(BuffType type, int32_t param1, int32_t, BuffSide side) {
    // Buffs of the other side are passed over, so _noticeBuffEffect can hand in the whole list.
    if (!_isBuffTypeStartProgress(type, side)) return;
    switch (type) {
        case BuffType::AttackUp: AddAttackUpParam(param1); break;
        case BuffType::AttackDown: AddAttackDownParam(param1); break;
        case BuffType::Guard: AddByHitDownParam(param1); break;
        case BuffType::Exposed: AddByHitUpParam(param1); break;
        // Invincible replaces the value gathered so far, where the other cases add to theirs.
        case BuffType::Invincible: SetByHitDownParam(0); break;
        default: break;
    }
}

void Creature::_noticeBuffEffect(BuffSide side) {
    for (const T_RoundBuff& buff : m_RoundBuffs) _addBuffEffect(buff.Type, buff.Param1, buff.Param2, side);
}

void Creature::reapplyBuffs(BuffSide side) {
    _noticeBuffEffect(side);
    // None, because no buff is new here: the icons follow from the list alone.
    environment().refreshBuffs(*this, BuffType::None);
}

void Creature::clearAttackModifiers() {
    m_AttackUpParam = {};
    m_AttackDownParam = {};
}

void Creature::clearDefenceModifiers() {
    m_ByHitUpParam = {};
    m_ByHitDownParam = {};
}

// All eight tables are emptied first, so a repeated call does not stack the same talents. Ids
// without a row and talents that are not passive are skipped.
void Creature::resetPassiveTalents(std::span<const uint16_t> talentIds) {
    m_AttributeAtkAdd = {};
    m_AttributeByHitDown = {};
    m_AttributeByHitUp = {};
    m_RaceAtkAdd = {};
    m_RaceByHitDown = {};
    m_RaceByHitUp = {};
    m_PropAtkAdd = {};
    m_IgnoreSklPercent = {};
    for (const uint16_t id : talentIds) {
        const T_TalentInfo* talent = environment().talentRow(id);
        if (talent && talent->trigger == TalentTrigger::Passive) applyPassiveTalent(*talent);
    }
}

void Creature::applyPassiveTalent(const T_TalentInfo& talent) {
    // Codes run from 1, so Element::None gets nothing from it. A target of 2 reaches only code 2,
    // while kEveryKind reaches each code in turn.
    const auto addForElements = [&](void (Creature::*add)(Element, uint16_t)) {
        for (uint8_t code = 1; code <= kElementCount; ++code) {
            if (talent.target == code || talent.target == kEveryKind)
                (this->*add)(Element{code}, talent.value);
        }
    };
    switch (talent.effect) {
        case TalentEffect::AttackUpAgainstElement: addForElements(&Creature::AddAttributeAtkParam); break;
        case TalentEffect::ResistElement: addForElements(&Creature::AddAttributeByHitDown); break;
        case TalentEffect::WeakToElement: AddAttributeByHitUp(Element{talent.target}, talent.value); break;
        case TalentEffect::AttackUpAgainstRace: AddRaceAtkParam(talent.target, talent.value); break;
        case TalentEffect::ResistRace: AddRaceByHitDown(talent.target, talent.value); break;
        case TalentEffect::WeakToRace: AddRaceByHitUp(talent.target, talent.value); break;
        case TalentEffect::ResistSkillKind:
            AddIgnoreSklPercent(SkillKind{talent.target}, talent.value);
            break;
        default: break;
    }
}

// The fraction is cut only once, at the end: 101 raised by 1.5 with a lowering factor of 1 is
// 151.5 and gives 151.
int32_t Creature::modifiedAttack(int32_t base, float raise) const {
    return truncateTo(toFloat(base) * raise * m_AttackDownParam.factor());
}

// The race table yields a share, hence the 1 added to it. An element factor of 1.2 and a race
// share of 0.1 give 1.2 * 1.1 = 1.32.
float Creature::GetAtkUpParam(Element element, uint8_t race) const {
    return m_AttributeAtkAdd.of(element).factor() * (1 + GetRaceAtkUpParam(race));
}

// Shares for every prop and for this type are summed, 0.1 and 0.2 giving 0.3. The result is a
// share, without the 1 that GetAtkUpParam includes.
float Creature::GetPropAtkUpParam(uint8_t propType) const {
    return m_PropAtkAdd.of(kEveryKind).share() + m_PropAtkAdd.of(propType).share();
}

// The kind of hit makes no difference here; it is a parameter for overrides to use.
float Creature::GetByHitParam(HitKind, SkillKind skill, Element element, uint8_t race) const {
    return damageTakenFactor(GetIgnoreSklPercent(skill), element, race);
}

// Float products depend on their order, so regrouping these factors can change the last digit and
// with it the truncated damage. The two talent raises are shares and need the 1; the rest are
// factors already, and a single 0 among them cancels the damage.
float Creature::damageTakenFactor(float skillResistance, Element element, uint8_t race) const {
    return m_ByHitUpParam.factor() * m_ByHitDownParam.factor() * GetAttributeByHitDownParam(element) *
           GetRaceByHitDownParam(race) * skillResistance * (1 + GetAddAttributeByHitUpParam(element)) *
           (1 + GetAddRaceByHitUpParam(race));
}
