#pragma once

#include <array>

#include "framework/Prelude.h"

namespace engine {
class ParticleEmitter;
}

/// The streaks around a hero as it shoots off, and the trail that follows it until its first hit. It is a
/// child of the hero's view; the particles belong to the battle layer.
class LaunchEffect : public Creatable<LaunchEffect, Node> {
public:
    bool init(Node& battleLayer);

    /// `position` is in the battle layer; `heading` is clockwise from straight up.
    void _callAtkLaunchEffect(Vec2 position, float heading);
    void setHeading(float heading);
    void moveTrail(Vec2 position);
    void stopTrail();

private:
    void _createLaunchEffect(Vec2 position, float heading);
    void _callStopLaunchEffect();

    Sprite* m_head = nullptr;
    Sprite* m_middle = nullptr;
    Sprite* m_tail = nullptr;
    std::array<ParticleEmitter*, 2> m_bursts{};
    std::array<ParticleEmitter*, 2> m_trails{};
};
