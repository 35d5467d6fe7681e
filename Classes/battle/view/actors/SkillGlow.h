#pragma once

#include <vector>

#include "framework/Prelude.h"

class Hero;
namespace engine {
class ParticleEmitter;
}

/// The particles around a hero whose unique skill is armed. They belong to the parent they are added to.
class SkillGlow {
public:
    /// Replaces any earlier ones; they start stopped.
    void addTo(Node* parent, const Hero& hero, int z);

    void start() const;
    void stop() const;
    void setPosition(Vec2 position) const;

private:
    std::vector<ParticleEmitter*> m_emitters;
};
