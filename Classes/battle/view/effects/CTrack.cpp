/*
 * Sends a picture and its particle trail along one curve after a delay, then removes the whole
 * layer. The start, target and speed are kept until the delay ends, when the curve is drawn once;
 * both nodes run that same flight, which keeps the trail on the picture.
 */
#include "battle/view/effects/CTrack.h"

#include "battle/sim/BattleMath.h"
#include "ui/kit/Effects.h"

namespace {

constexpr float kLingerSeconds = 0.01f;
constexpr float kFadeSeconds = 0.1f;

/// A unit vector at right angles to the way.
Vec2 across(Vec2 way) {
    // A level way would divide by zero below, so its normal is given directly.
    if (way.y == 0) return {0, 1};
    const float angle = std::atan(-way.x / way.y);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

bool CTrack::init(Vec2 start, Vec2 target, std::string name, float speed, float delay, float curveAngle) {
    m_start = start;
    m_target = target;
    m_name = std::move(name);
    m_speed = speed;
    m_curveAngle = curveAngle;
    run(act::after(delay, [this] { _start(); }));
    return true;
}

void CTrack::_start() {
    const Vec2 way = m_target - m_start;
    // The time follows from the straight distance, so a wider curve is flown faster than m_speed.
    const float seconds = divideOrZero(way.length(), m_speed);
    const Action flight = act::bezierTo(seconds, m_start, drawControlPoint(), m_target);
    const std::string path = "Particle/" + m_name;

    // From the start towards the target; 0 when the two are one point.
    const float rotation = -engine::toDegrees(std::atan2(way.y, way.x));
    Sprite* head = addPicture(this, path + ".png", m_start, {.rotation = rotation, .z = 1});
    head->run(act::sequence(flight, act::delay(kLingerSeconds), act::fadeOut(kFadeSeconds)));
    addParticles(this, path + ".plist", m_start)->run(flight);
    // The layer owns both nodes, so it waits out the flight, the linger and the fade before it
    // goes.
    run(act::sequence(act::delay(seconds + kLingerSeconds + kFadeSeconds), act::removeSelf()));
}

Vec2 CTrack::drawControlPoint() const {
    const Vec2 way = m_target - m_start;
    // The control point's distance from the middle of the way: at 45 degrees the tangent is 1, so
    // a way of 200 points gives 100.
    const Vec2 offset = across(way) * (way.length() * std::tan(engine::toRadians(m_curveAngle)) / 2);
    const Vec2 swerve{-offset.x, offset.y};
    return m_start + way / 2 + (Random::below(2) == 0 ? swerve : -swerve);
}
