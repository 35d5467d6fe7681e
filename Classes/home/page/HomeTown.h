#pragma once

#include <array>
#include <functional>

#include "framework/Prelude.h"

class CJXButton;
class CJXLabelFont;

namespace engine {
class Armature;
class ParticleEmitter;
}  // namespace engine

/// The values number the buildings' pictures.
enum class HomeBuilding : uint8_t { Tower = 1, WorldBoss = 2, Heroes = 3, Friends = 4, Mail = 5 };

/// The home page's painted town: buildings to tap, their idle animations and the drifting clouds.
class HomeTown : public Creatable<HomeTown, Layer> {
public:
    using TapHandler = std::function<void(HomeBuilding)>;

    bool init(TapHandler onTap);

    /// Starts or stops the idle animations and the supply of clouds.
    void setEffectShow(bool show);
    void showBadge(HomeBuilding building, bool show);
    bool hasAnyBadge(std::initializer_list<HomeBuilding> buildings) const;
    void setMailboxRattling(bool rattling);
    /// The plate shows while the seconds are above 0.
    void showSweepTime(int seconds);

private:
    CJXButton* addBuilding(HomeBuilding building, Vec2 position, Vec2 platePosition);
    void buildTower();
    void buildWorldBoss();
    void buildVillage();
    void startIdleAnimations();
    void stopIdleAnimations();
    void _scheCreateCloud();
    void _createCloud(int count, bool anywhere);

    TapHandler m_onTap;
    Sprite* m_ground = nullptr;
    std::array<Node*, 5> m_badges{};

    Sprite* m_towerOrb = nullptr;
    std::array<Sprite*, 2> m_smallOrbs{};
    Sprite* m_sweepPlate = nullptr;
    CJXLabelFont* m_sweepTime = nullptr;
    Sprite* m_bossGlow = nullptr;
    Sprite* m_boss = nullptr;
    ParticleEmitter* m_bossEmbers = nullptr;
    Sprite* m_heroGlow = nullptr;
    ParticleEmitter* m_chimneySmoke = nullptr;
    Armature* m_mailbox = nullptr;
};
