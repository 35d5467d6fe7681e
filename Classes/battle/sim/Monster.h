// A monster of the current wave: its skills with their count-downs, its weak point, its resistances.
#pragma once

#include <string>

#include "battle/sim/Creature.h"
#include "battle/sim/HitSet.h"
#include "battle/sim/SkillRun.h"

class Monster : public Creature {
public:
    /// What a delay of the monster's attacks writes over it.
    static std::string delayCaption(uint32_t rounds);

    static constexpr uint8_t kSkillSlots = 5;

    explicit Monster(PveBattle& battle) : Creature(battle, E_Object_Type::Monster) {}

    /// False for a zero id or a base id that the table lacks.
    bool Reset(uint32_t id, uint16_t baseId, uint8_t level, const T_Point& position, uint8_t slot);

    bool isBoss() const { return MonsterQuality{GetQuality()} == MonsterQuality::Boss; }
    bool isCommon() const { return MonsterQuality{GetQuality()} == MonsterQuality::Common; }
    bool hasWeakPoint() const { return !isCommon(); }

    // At 0 HP it is dying for a second, during which heroes still hit it and bounce off it.
    void Dead() override;
    bool IsDead() const override { return GetHp() <= 0 && m_DeadWaitTime == 0; }
    bool isDying() const { return GetHp() == 0 && m_DeadWaitTime > 0; }
    int32_t GetDeadWaitTime() const { return m_DeadWaitTime; }
    void SetDeadWaitTime(int32_t ms) { m_DeadWaitTime = ms; }

    // Rounds
    void UpdateWhenAttackStart();
    void UpdateWhenRoundOver();
    void NoticeRoundSub(uint8_t rounds);
    void AddRound(uint8_t rounds);

    // Skills
    uint16_t GetSkillID(uint8_t slot) const { return m_SkillIDs[slot]; }
    void SetSkillID(uint8_t slot, uint16_t id) { m_SkillIDs[slot] = id; }
    /// Rounds until that skill is due.
    uint8_t GetRound(uint8_t slot) const { return m_Rounds[slot]; }
    void SetRound(uint8_t slot, uint8_t rounds) { m_Rounds[slot] = rounds; }
    SkillRun& skillRun(uint8_t slot) { return m_SklRuns[slot]; }
    bool isSkillDue(uint8_t slot) const { return m_SkillIDs[slot] != 0 && m_Rounds[slot] == 0; }
    /// The first due slot, or kNoSlot.
    uint8_t GetRoundAttackSkl() const;
    /// Whether repetitions are pending.
    bool IsSkillNeedAtk() const;
    int32_t GetAttack(uint8_t slot) const;

    // Resistances
    float GetByHitParam(HitKind kind, SkillKind skill, Element element, uint8_t race) const override;
    void SetIgnoreThroughPercent(uint16_t percent) { m_IgnoreThroughPercent.set(percent); }
    void AddIgnoreThroughPercent(uint16_t percent) { m_IgnoreThroughPercent.add(percent); }
    void SetIgnoreReboundPercent(uint16_t percent) { m_IgnoreReboundPercent.set(percent); }
    void AddIgnoreReboundPercent(uint16_t percent) { m_IgnoreReboundPercent.add(percent); }
    void SetIgnoreAllSklPercent(uint16_t percent) { m_IgnoreAllSklPercent.set(percent); }
    void AddIgnoreAllSklPercent(uint16_t percent) { m_IgnoreAllSklPercent.add(percent); }

    // The weak point
    const T_Point& GetWeakPosition() const { return m_WeakPos; }
    void SetWeakPosition(const T_Point& point) { m_WeakPos = {FormatFloat(point.x), FormatFloat(point.y)}; }
    bool IsWeakCollision(const T_Point& point, uint16_t half, float scale) const;
    bool IsWeakMove(const T_Line& path, uint16_t halfWidth, float scale) const;
    /// A point a little inside one side, from the centre. `place` runs from 0 to 20, counter-clockwise.
    T_Point GetSurfaceEdgePosition(Side side, uint8_t place) const;
    T_Point GetSurfaceEdgePositionInWorld(Side side, uint8_t place) const;

    // The heroes whose current pass has already scored on the weak point
    bool IsCommonHitWeak(const Object* hero) const { return m_CommonHitWeakIDs.contains(hero); }
    bool AddCommonHitWeakObject(const Object* hero) { return m_CommonHitWeakIDs.add(hero); }
    bool RemoveCommonHitWeakObject(const Object* hero) { return m_CommonHitWeakIDs.remove(hero); }

private:
    void _showUIBuffTip(BuffType type) override;
    void applyPassiveTalent(const T_TalentInfo& talent) override;
    void _clearWhenRoundOver();

    T_Point m_WeakPos;
    HitSet m_CommonHitWeakIDs;
    std::array<uint16_t, kSkillSlots> m_SkillIDs{};
    std::array<uint8_t, kSkillSlots> m_Rounds{};
    std::array<SkillRun, kSkillSlots> m_SklRuns{};
    int32_t m_DeadWaitTime = 0;
    MultiplierPercent m_IgnoreThroughPercent;
    MultiplierPercent m_IgnoreReboundPercent;
    MultiplierPercent m_IgnoreAllSklPercent;
};
