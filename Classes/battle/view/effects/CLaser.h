#pragma once

#include <cstdint>

#include "battle/view/effects/DelayedEffect.h"

/// One beam of a skill.
struct Beam {
    Vec2 start;
    float angle = 0;  ///< degrees, counter-clockwise from the right
    uint16_t length = 0;
    float width = 0;
    uint16_t speed = 0;  ///< of its growth, in points a second
    float fadeSeconds = 0;
    uint8_t kind = 0;   ///< the skill's style: 1 or 2
    uint8_t stage = 0;  ///< its element: 1 to 5
};

/// Draws a beam that grows along its angle, flickers and thins out.
class CLaser : public Creatable<CLaser, DelayedEffect> {
public:
    bool init(const Beam& beam, float delay);

private:
    void _start() override;
    void drawSprite() const;
    void drawParticles(float distance, Vec2 scale) const;

    /// The point that far along the beam.
    Vec2 along(float distance) const;
    float rotation() const { return 90 - m_beam.angle; }
    float widthScale() const;

    Beam m_beam;
};
