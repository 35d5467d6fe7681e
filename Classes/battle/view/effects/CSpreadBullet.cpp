/*
 * Flies a sprite in a straight line after a hidden wait, and takes it off the scene once it leaves
 * the arena or meets a target. The path and velocity are fixed at the start; each frame then
 * either counts down the delay or moves the bullet and tests its new place. Touching is asked of
 * the simulation, and no damage is dealt here. Until a side is enabled through setCol, the bullet
 * passes through both.
 */
#include "battle/view/effects/CSpreadBullet.h"

#include "battle/sim/PveBattle.h"
#include "ui/kit/Motion.h"
#include "ui/pictures/SpriteFrames.h"

bool CSpreadBullet::init(Vec2 start, float angle, std::string_view frame, float speed, float delay) {
    m_path.emplace(angle, toPoint(start));
    m_velocity = toVec(directionOf(angle)) * speed;
    m_delay = delay;

    setPicture(this, frame);
    setPosition(start);
    setRotation(-angle);
    setVisible(false);
    scheduleUpdate();
    return true;
}

// Each call sets the flag of one side and leaves the other alone, but the width is shared, so the
// last call decides it for both.
void CSpreadBullet::setCol(E_Object_Type caster, bool enabled, uint16_t width) {
    (caster == E_Object_Type::Monster ? m_hitsHeroes : m_hitsMonsters) = enabled;
    m_width = width;
}

void CSpreadBullet::setAnimationPara(std::string prefix, int frames, float secondsPerFrame) {
    m_framePrefix = std::move(prefix);
    m_frameCount = frames;
    m_frameSeconds = secondsPerFrame;
}

void CSpreadBullet::update(float dt) {
    if (!m_started) {
        m_delay -= dt;
        if (m_delay <= 0) _start();
        // The frame that starts the bullet does not move it yet.
        return;
    }
    setPosition(getPosition() + m_velocity * dt);
    if (hasLeftArena() || touchesTarget()) _disappear();
}

void CSpreadBullet::_start() {
    // The frames are read just once, here, so setAnimationPara has to be called before the delay
    // runs out.
    if (m_frameCount > 1) run(loopFrames(m_framePrefix, m_frameCount, m_frameSeconds));
    setVisible(true);
    m_started = true;
}

// It flies out of sight on three sides, but never over the menu bar.
bool CSpreadBullet::hasLeftArena() const {
    // A wider bullet flies farther out before it goes: a width of 20 gives a margin of 30.
    const float margin = 10.0f + m_width;
    const auto [x, y] = getPosition();
    return x < kArenaWalls.left - margin || x > kArenaWalls.right + margin || y < kArenaWalls.bottom ||
           y > kArenaWalls.top + margin;
}

bool CSpreadBullet::touchesTarget() const {
    const T_Point place = toPoint(getPosition());
    return (m_hitsHeroes && pveBattle().IsHeroLineCollision(place, *m_path, m_width)) ||
           (m_hitsMonsters && pveBattle().IsMonsterLineCollision(place, *m_path, m_width));
}
