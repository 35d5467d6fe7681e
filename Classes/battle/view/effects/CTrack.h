#pragma once

#include <string>

#include "framework/Prelude.h"

/// A shot with a trail that curves to its target, to the one side or the other.
class CTrack : public Creatable<CTrack, Layer> {
public:
    /// `name` is that of both the picture and the trail in "Particle/". The larger the angle, in degrees,
    /// the wider the curve.
    bool init(Vec2 start, Vec2 target, std::string name, float speed, float delay, float curveAngle);

private:
    void _start();
    Vec2 drawControlPoint() const;

    Vec2 m_start;
    Vec2 m_target;
    std::string m_name;
    float m_speed = 0;
    float m_curveAngle = 0;
};
