// A wall strip, trap, block, pad or bomb of the current wave. It acts only while it is active.
#pragma once

#include "battle/sim/BattleTypes.h"
#include "battle/sim/Object.h"

struct T_PropInfo;

class Prop : public Object {
public:
    explicit Prop(PveBattle& battle) : Object(battle, E_Object_Type::Prop) {}

    /// Leaves it inactive. False for a zero id or a base id that the table lacks.
    bool Reset(uint32_t id, uint16_t baseId, const T_Point& position, uint8_t slot);

    /// An empty row if the table lacks it.
    const T_PropInfo& row() const;

    uint8_t GetIdx() const { return m_Idx; }
    void SetIdx(uint8_t slot) { m_Idx = slot; }
    bool IsAffect() const { return m_bAffect; }
    void SetAffect(bool active) { m_bAffect = active; }

    /// The rounds it has left; 0 from the start means no limit.
    uint8_t GetExistRound() const { return m_ExistRound; }
    void SetExistRound(uint8_t rounds) { m_ExistRound = rounds; }
    void AutoSubExistRound() { m_ExistRound -= m_ExistRound != 0; }

    int32_t GetHp() const { return m_Hp; }
    void SetHp(int32_t hp) { m_Hp = hp; }
    /// Returns the change that really happened. At 0 the prop is destroyed.
    int32_t AlterHp(int32_t delta);

    void SetSpe(uint16_t parameter) { m_Spe = parameter; }
    /// Of a trap, wall strip or bomb.
    Element element() const { return static_cast<Element>(m_Spe); }

    /// The hero, monster or prop that it belongs to, or null.
    const Object* GetMaster() const { return m_pMaster; }
    void SetMaster(E_Object_Type type, uint32_t id);

private:
    uint8_t m_Idx = 0;
    bool m_bAffect = false;
    uint8_t m_ExistRound = 0;
    int32_t m_Hp = 0;
    uint16_t m_Spe = 0;
    const Object* m_pMaster = nullptr;
};
