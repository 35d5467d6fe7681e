#pragma once

#include <array>
#include <functional>

#include "data/tables/rows/Codes.h"
#include "engine/effects/ParticleEmitter.h"
#include "framework/Prelude.h"

/// The hero on the detail screen, in the aura of its element. On a strong device the finest heroes move.
class HeroFigure : public Creatable<HeroFigure, Node> {
public:
    bool init() override;

    void _setHeroDisplayIcon(uint16_t baseId, bool stillOnly);
    uint16_t getBaseId() const { return m_baseId; }

    /// One aura runs at a time.
    void startAura(Element element);
    void stopAura();

    /// Whether a world point lies in the band across the screen in which the figure stands.
    bool isLevelWith(Vec2 worldPoint) const;
    /// Leaves the screen on one side and comes in again from the other.
    void slideAcross(bool toTheLeft, std::function<void()> whileOut, std::function<void()> onBack);

private:
    void _initHeroLaser();

    uint16_t m_baseId = 0;
    Sprite* m_still = nullptr;
    Node* m_moving = nullptr;
    std::array<ParticleEmitter*, 5> m_auras{};
};
