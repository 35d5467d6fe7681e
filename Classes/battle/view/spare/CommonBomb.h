#pragma once

#include <cstdint>

#include "battle/view/effects/DelayedEffect.h"

/// A timed explosion that is scaled to its radius. No skill uses it at present.
class CommonBomb : public Creatable<CommonBomb, DelayedEffect> {
public:
    /// A kind outside 1 to 5 shows nothing.
    bool init(Vec2 position, float radius, uint8_t kind, float delay);

private:
    void _start() override;
    Node* playPart(int part) const;
    void spinCore(float seconds, Vec2 anchor = anchors::kCenter) const;
    Action hopAround() const;

    Vec2 m_centre;
    float m_blastScale = 0;
    uint8_t m_kind = 0;
};
