#pragma once

#include <array>

#include "ui/KitFwd.h"
#include "ui/widgets/CJXUpdateLayer.h"

class Hero;
namespace engine {
class ParticleEmitter;
}

/// The full-screen cut-in before a unique skill. No touch gets past it.
class CUniqueSkl : public Creatable<CUniqueSkl, CJXUpdateLayer> {
public:
    /// Adds its touch shield to the battle layer, above the menu bar, which is drawn over the cut-in.
    bool init(Node& battleLayer);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch&) override { return isVisibleInTree(); }

    void start(const Hero& hero);
    void end();

private:
    void addParticleSystems();
    void dress(const Hero& hero);
    void fireParticles();
    void flyIn(const Hero& hero);

    CJXLayer* m_shield = nullptr;
    ColorLayer* m_dimmer = nullptr;
    Sprite* m_title = nullptr;
    CJXLabelFont* m_skillName = nullptr;
    Sprite* m_portrait = nullptr;
    Sprite* m_figure = nullptr;
    std::array<ParticleEmitter*, 4> m_particles{};  ///< a weak device lacks one
    const Hero* m_lastHero = nullptr;
};
