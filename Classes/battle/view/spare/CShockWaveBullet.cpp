/*
 * Aims a bullet once, in init, and then moves it in a straight line at constant speed.
 */
#include "battle/view/spare/CShockWaveBullet.h"

#include "battle/view/BattleView.h"
#include "ui/layout/Layout.h"
#include "ui/pictures/SpriteFrames.h"

namespace {

constexpr float kSpeed = 500;
constexpr float kFanAngle = 30;
constexpr float kMiddleBullet = 2;

}  // namespace

bool CShockWaveBullet::init(unsigned index, Vec2 from, Vec2 to) {
    const Vec2 target = to.x < 0 ? kDesignCenter : to;
    // Index 1 turns the aim by 30 * (1 - 2) = -30 degrees, index 2 by 0 and index 3 by 30.
    const float angle =
        angleOf(toPoint(target - from)) + kFanAngle * (static_cast<float>(index) - kMiddleBullet);
    m_velocity = toVec(directionOf(angle)) * kSpeed;

    setPicture(this, "shockwave01.png");
    setPosition(from);
    setRotation(-angle);
    scheduleUpdate();
    return true;
}

void CShockWaveBullet::update(float dt) {
    const Vec2 offCentre = getPosition() - kDesignCenter;
    if (std::abs(offCentre.x) >= kDesignCenter.x || std::abs(offCentre.y) >= kDesignCenter.y) {
        // Removal may destroy the bullet, so nothing of it is touched afterwards.
        return removeFromParent();
    }
    setPosition(getPosition() + m_velocity * dt);
}
