/*
 * Loads a prop from its table row and handles damage to it. Reset leaves it inactive with 0 HP, so
 * AlterHp does nothing until the prop has been given HP and activated.
 */
#include "battle/sim/Prop.h"

#include "battle/sim/PveBattle.h"
#include "data/tables/rows/MonsterRows.h"

bool Prop::Reset(uint32_t id, uint16_t baseId, const T_Point& position, uint8_t slot) {
    SetID(id);
    SetBaseID(baseId);
    if (id == 0 || baseId == 0 || !environment().propRow(baseId)) return false;

    SetPosition(position);
    SetOjRadius(row().radius);
    SetCollisionR(row().radius);
    SetWidth(row().halfWidth);
    SetHeight(row().halfHeight);
    // For other kinds 0 means that a contact counts only once, however far the hero travels
    // inside.
    SetByHitDis(row().kind == PropKind::Stopper ? row().value1 : 0);
    SetIdx(slot);
    SetAffect(false);
    SetExistRound(0);
    SetHp(0);
    SetSpe(0);
    m_pMaster = nullptr;
    return Object::Reset();
}

const T_PropInfo& Prop::row() const {
    static const T_PropInfo missing;
    const T_PropInfo* found = environment().propRow(GetBaseID());
    return found ? *found : missing;
}

int32_t Prop::AlterHp(int32_t delta) {
    if (!m_bAffect || m_Hp <= 0) return 0;

    const int32_t before = m_Hp;
    m_Hp = std::max(0, addSaturating(before, delta));
    // With 30 HP, a delta of -50 returns -30.
    const int32_t change = m_Hp - before;
    if (m_Hp == 0) {
        // Cleared before the explosion, so damage that comes back to this prop during it returns 0
        // at the top instead of setting it off again.
        m_bAffect = false;
        if (row().kind == PropKind::Bomb) m_battle.PropBomb(*this);
        m_battle.CreateByProps(*this);
    }
    return change;
}

void Prop::SetMaster(E_Object_Type type, uint32_t id) {
    m_pMaster = m_battle.GetDungeonObject(type, id);
}
