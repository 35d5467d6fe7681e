/*
 * Keeps an object's place and box, and remembers who is touching it. IsCollisionEvt records a
 * contact as it begins, so that staying inside is not a new hit at each call; leaving the box or
 * ClearInRectObject forgets it.
 */
#include "battle/sim/Object.h"

#include "battle/sim/PveBattle.h"

void Object::SetPosition(const T_Point& position) {
    SetPositionX(position.x);
    SetPositionY(position.y);
}

bool Object::Reset() {
    ClearInRectObject();
    return true;
}

bool Object::IsCollision(const T_Point& point, uint16_t halfWidth, uint16_t halfHeight, Shape shape) const {
    return ::IsCollision(m_Pos, m_Width, m_Height, point, halfWidth, halfHeight, shape);
}

bool Object::IsCollisionEvt(const T_Point& point, uint16_t halfWidth, uint16_t halfHeight, Shape shape,
                            const Object* other) {
    if (!IsCollision(point, halfWidth, halfHeight, shape)) {
        RemoveRectObject(other);
        _eraseLastCollPos(other);
        return false;
    }
    // Measured in a straight line from the last point that counted, not along the path. With a
    // distance of 130, a hit at x = 0 is followed by none at 130 and another at 131, which becomes
    // the new reference.
    if (IsInRect(other) &&
        (m_ByHitDis == 0 || distanceBetween(point, _getLastCollPos(other)) <= m_ByHitDis)) {
        return false;
    }
    AddRectObject(other);
    if (m_ByHitDis != 0) m_LastCollPos[other] = point;
    return true;
}

bool Object::AddRectObject(const Object* other) {
    if (other) m_InRectObjects.insert(other);
    return other != nullptr;
}

bool Object::RemoveRectObject(const Object* other) {
    m_InRectObjects.erase(other);
    return other != nullptr;
}

void Object::ClearInRectObject() {
    m_InRectObjects.clear();
    m_LastCollPos.clear();
}

BattleEnvironment& Object::environment() const {
    return m_battle.environment();
}

void Object::setRadii(uint16_t radius, uint16_t collisionRadius) {
    SetOjRadius(radius);
    SetCollisionR(collisionRadius);
    SetWidth(collisionRadius);
    SetHeight(collisionRadius);
}

T_Point Object::_getLastCollPos(const Object* other) const {
    const auto found = m_LastCollPos.find(other);
    return found == m_LastCollPos.end() ? T_Point{} : found->second;
}
