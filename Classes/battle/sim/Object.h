// Anything that stands in the arena: its identity, its box, and who is touching it.
#pragma once

#include <map>
#include <set>

#include "battle/sim/Geometry.h"
#include "net/protocol/BattleRecords.h"

class BattleEnvironment;
class PveBattle;

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    E_Object_Type GetType() const { return m_Type; }
    /// The server's id for this battle; 0 for an empty slot.
    uint32_t GetID() const { return m_ID; }
    uint16_t GetBaseID() const { return m_BaseID; }
    const T_Point& GetPosition() const { return m_Pos; }
    uint16_t GetOjRadius() const { return m_OjRadius; }
    uint16_t GetCollisionR() const { return m_CollR; }
    /// Half sizes of the collision box.
    uint16_t GetWidth() const { return m_Width; }
    uint16_t GetHeight() const { return m_Height; }
    Bounds GetBox() const { return Bounds::around(m_Pos, m_Width, m_Height); }

    void SetType(E_Object_Type type) { m_Type = type; }
    void SetID(uint32_t id) { m_ID = id; }
    void SetBaseID(uint16_t baseId) { m_BaseID = baseId; }
    void SetOjRadius(uint16_t radius) { m_OjRadius = radius; }
    void SetCollisionR(uint16_t radius) { m_CollR = radius; }
    void SetWidth(uint16_t halfWidth) { m_Width = halfWidth; }
    void SetHeight(uint16_t halfHeight) { m_Height = halfHeight; }
    void SetByHitDis(uint16_t distance) { m_ByHitDis = distance; }

    /// Positions are stored as whole numbers.
    void SetPositionX(float x) { m_Pos.x = FormatFloat(x); }
    void SetPositionY(float y) { m_Pos.y = FormatFloat(y); }
    void SetPosition(const T_Point& position);

    bool Reset();

    bool IsCollision(const T_Point& point, uint16_t halfWidth = 0, uint16_t halfHeight = 0,
                     Shape shape = Shape::Box) const;

    /// Tracks the contact with `other`, which is at `point`. True when the contact counts as a hit: as
    /// it begins, and again after each re-hit distance travelled inside it.
    bool IsCollisionEvt(const T_Point& point, uint16_t halfWidth, uint16_t halfHeight, Shape shape,
                        const Object* other);

    bool IsInRect(const Object* other) const { return m_InRectObjects.contains(other); }
    bool AddRectObject(const Object* other);
    bool RemoveRectObject(const Object* other);
    void ClearInRectObject();

protected:
    Object(PveBattle& battle, E_Object_Type type) : m_battle(battle) { SetType(type); }

    BattleEnvironment& environment() const;

    /// A square box that goes with the collision radius.
    void setRadii(uint16_t radius, uint16_t collisionRadius);

    PveBattle& m_battle;

private:
    T_Point _getLastCollPos(const Object* other) const;
    void _eraseLastCollPos(const Object* other) { m_LastCollPos.erase(other); }

    static constexpr uint16_t kDefaultRadius = 34;

    E_Object_Type m_Type = E_Object_Type::None;
    uint32_t m_ID = 0;
    uint16_t m_BaseID = 0;
    T_Point m_Pos;
    uint16_t m_OjRadius = kDefaultRadius;
    uint16_t m_CollR = kDefaultRadius;
    uint16_t m_Width = kDefaultRadius;
    uint16_t m_Height = kDefaultRadius;
    std::set<const Object*> m_InRectObjects;
    std::map<const Object*, T_Point> m_LastCollPos;
    uint16_t m_ByHitDis = 0;  ///< 0: a contact counts only once
};
