// What heroes and monsters share: HP, stat modifiers, timed buffs, and the tally of the HP changes
// that the creature caused, which it reports to the server.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "battle/sim/BattleTypes.h"
#include "battle/sim/Object.h"
#include "battle/sim/Percents.h"

struct T_TalentInfo;

/// 0 to 100.
float hpPercentOf(int32_t hp, int32_t maxHp);

class Creature : public Object {
public:
    /// As a talent's target: every element, or every type of prop.
    static constexpr uint8_t kEveryKind = 255;

    uint8_t GetIdx() const { return m_Idx; }
    uint8_t GetLvl() const { return m_Lvl; }
    /// A hero's stars, or a monster's MonsterQuality.
    uint8_t GetQuality() const { return m_Quality; }
    Element GetAttribute() const { return m_Attribute; }
    uint8_t GetRace() const { return m_Race; }
    void SetIdx(uint8_t slot) { m_Idx = slot; }
    void SetLvl(uint8_t level) { m_Lvl = level; }
    void SetQuality(uint8_t quality) { m_Quality = quality; }
    void SetAttribute(Element element) { m_Attribute = element; }
    void SetRace(uint8_t race) { m_Race = race; }

    /// Forgets contacts, buffs and tallies; the modifiers stay.
    bool Reset();

    // HP
    int32_t GetHp() const { return m_Hp; }
    int32_t GetMaxHp() const { return m_MaxHp; }
    float GetHpPercent() const { return hpPercentOf(m_Hp, m_MaxHp); }
    void SetHp(int32_t hp) { m_Hp = hp; }
    void SetMaxHp(int32_t hp) { m_MaxHp = hp; }
    void ResetMaxHp() { m_Hp = m_MaxHp; }
    /// Returns the change that really happened.
    int32_t AlterHp(int32_t delta);
    virtual bool IsDead() const { return m_Hp <= 0; }
    /// Runs when the HP falls to 0.
    virtual void Dead() = 0;

    // The round report
    void RecordHeroHpAlter(uint8_t slot, int32_t change);
    void RecordMonsterHpAlter(uint8_t slot, int32_t change);
    void RecordPropHpAlter(uint8_t slot, int32_t change);
    void SetHeroHpAlter(uint8_t slot, int32_t change) { m_HeroHpAlters[slot] = change; }
    void SetMonsterHpAlter(uint8_t slot, int32_t change) { m_MonHpAlters[slot] = change; }
    void SetPropHpAlter(uint8_t slot, int32_t change) { m_PropHpAlters[slot] = change; }
    void SendSrvRoundMsg();

    // Buffs. Modifiers are rebuilt from them each turn, so nothing is undone when one expires.
    const std::vector<T_RoundBuff>& GetRoundBuffs() const { return m_RoundBuffs; }
    void SetRoundBuffs(std::vector<T_RoundBuff> buffs) { m_RoundBuffs = std::move(buffs); }
    void ClearRoundBuffs() { m_RoundBuffs.clear(); }
    /// `applyNow` reaches only the attack side; a defence buff waits for the end of the heroes' turn.
    void InsertBuffEffect(BuffType type, int32_t param1, int32_t param2, uint32_t rounds, bool applyNow);
    void CaltBuffRound(BuffSide side);
    /// The buffs to show an icon for.
    std::set<BuffType> GetBuffStates(BuffType extra = BuffType::None) const;
    void PrintBuffInfo() const;

    // Modifiers
    void SetAttackUpParam(uint16_t percent) { m_AttackUpParam.set(percent); }
    void AddAttackUpParam(uint16_t percent) { m_AttackUpParam.add(percent); }
    void SetAttackDownParam(uint16_t percent) { m_AttackDownParam.set(percent); }
    void AddAttackDownParam(uint16_t percent) { m_AttackDownParam.add(percent); }
    void SetByHitUpParam(uint16_t percent) { m_ByHitUpParam.set(percent); }
    void AddByHitUpParam(uint16_t percent) { m_ByHitUpParam.add(percent); }
    void SetByHitDownParam(uint16_t percent) { m_ByHitDownParam.set(percent); }
    void AddByHitDownParam(uint16_t percent) { m_ByHitDownParam.add(percent); }
    void SetAttributeAtkUp(Element element, uint16_t percent) { m_AttributeAtkAdd[element].set(percent); }
    void AddAttributeAtkParam(Element element, uint16_t percent) { m_AttributeAtkAdd[element].add(percent); }
    void SetAttributeByHitDown(Element element, uint16_t percent) {
        m_AttributeByHitDown[element].set(percent);
    }
    void AddAttributeByHitDown(Element element, uint16_t percent) {
        m_AttributeByHitDown[element].add(percent);
    }
    void AddAttributeByHitUp(Element element, uint16_t percent) { m_AttributeByHitUp[element].add(percent); }
    void AddRaceAtkParam(uint8_t race, uint16_t percent) { m_RaceAtkAdd[race].add(percent); }
    void AddRaceByHitDown(uint8_t race, uint16_t percent) { m_RaceByHitDown[race].add(percent); }
    void AddRaceByHitUp(uint8_t race, uint16_t percent) { m_RaceByHitUp[race].add(percent); }
    void AddPropAtkParam(uint8_t propType, uint16_t percent) { m_PropAtkAdd[propType].add(percent); }
    void AddIgnoreSklPercent(SkillKind kind, uint16_t percent) { m_IgnoreSklPercent[kind].add(percent); }

    // Factors of the damage dealt, by the defender's element and race
    float GetAtkUpParam(Element element, uint8_t race) const;
    float GetRaceAtkUpParam(uint8_t race) const { return m_RaceAtkAdd.of(race).share(); }
    float GetPropAtkUpParam(uint8_t propType) const;

    // Factors of the damage taken, by the attacker's element and race
    virtual float GetByHitParam(HitKind kind, SkillKind skill, Element element, uint8_t race) const;
    float GetAttributeByHitDownParam(Element element) const {
        return m_AttributeByHitDown.of(element).factor();
    }
    float GetRaceByHitDownParam(uint8_t race) const { return m_RaceByHitDown.of(race).factor(); }
    float GetIgnoreSklPercent(SkillKind kind) const { return m_IgnoreSklPercent.of(kind).factor(); }
    float GetAddAttributeByHitUpParam(Element element) const {
        return m_AttributeByHitUp.of(element).share();
    }
    float GetAddRaceByHitUpParam(uint8_t race) const { return m_RaceByHitUp.of(race).share(); }

    /// What a buff of this type writes over its owner; empty for an unknown type.
    static std::string_view captionOf(BuffType type);

protected:
    using Object::Object;

    static bool _isBuffTypeStartProgress(BuffType type, BuffSide side);

    virtual void _addBuffEffect(BuffType type, int32_t param1, int32_t param2, BuffSide side);
    virtual void _showUIBuffTip(BuffType type) = 0;
    void _noticeBuffEffect(BuffSide side);

    /// Applies one side's buffs to modifiers that were just cleared, and redraws the icons.
    void reapplyBuffs(BuffSide side);
    void clearAttackModifiers();
    void clearDefenceModifiers();

    void resetPassiveTalents(std::span<const uint16_t> talentIds);
    virtual void applyPassiveTalent(const T_TalentInfo& talent);

    /// An attack value times a raising factor, lowered by the attack-down buffs.
    int32_t modifiedAttack(int32_t base, float raise) const;
    /// The product's order decides its rounding, so the resistance to skills has a fixed place in it.
    float damageTakenFactor(float skillResistance, Element element, uint8_t race) const;

    AdditivePercent m_AttackUpParam;

private:
    static void _uniqueSklHasThisBuff(std::set<BuffType>& states, BuffType type);
    static void _insertBuffUI(std::set<BuffType>& states, BuffType type);

    uint8_t m_Idx = 0;
    uint8_t m_Lvl = 1;
    uint8_t m_Quality = 0;
    Element m_Attribute = Element::None;
    uint8_t m_Race = 0;
    int32_t m_MaxHp = 0;
    int32_t m_Hp = 0;

    std::array<int32_t, kBattleHeroSlots> m_HeroHpAlters{};
    std::array<int32_t, kSlotsPerWave> m_MonHpAlters{};
    std::array<int32_t, kSlotsPerWave> m_PropHpAlters{};

    // From buffs
    std::vector<T_RoundBuff> m_RoundBuffs;
    MultiplierPercent m_AttackDownParam;
    AdditivePercent m_ByHitUpParam;
    MultiplierPercent m_ByHitDownParam;

    // From passive talents
    PercentsBy<Element, AdditivePercent> m_AttributeAtkAdd;
    PercentsBy<Element, MultiplierPercent> m_AttributeByHitDown;
    PercentsBy<Element, AdditivePercent> m_AttributeByHitUp;
    PercentsBy<uint8_t, AdditivePercent> m_RaceAtkAdd;
    PercentsBy<uint8_t, MultiplierPercent> m_RaceByHitDown;
    PercentsBy<uint8_t, AdditivePercent> m_RaceByHitUp;
    PercentsBy<uint8_t, AdditivePercent> m_PropAtkAdd;
    PercentsBy<SkillKind, MultiplierPercent> m_IgnoreSklPercent;
};
