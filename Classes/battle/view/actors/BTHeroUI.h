#pragma once

#include <array>

#include "battle/view/actors/BTCreatureUI.h"
#include "battle/view/actors/HpBar.h"
#include "battle/view/actors/SkillGlow.h"

class LaunchEffect;

enum class HeroViewState : uint8_t {
    None = 0,
    Appear = 1,
    Walk = 2,
    Stand = 3,
    Ready = 4,
    Hit = 5,
    Aiming = 6,
    Attack = 7,
    Flying = 8,
    Failure = 9,  ///< left only by Appear or a revive
    Victory = 10,
};

/// The burst that a hero gives off when a buff takes hold.
enum class BuffDisplay : uint8_t { Attack = 1, Speed = 2 };

/// One of the four heroes: a round portrait in a bubble.
class BTHeroUI : public Creatable<BTHeroUI, BTCreatureUI> {
public:
    bool init() override;
    /// Dresses the view for the hero in a slot, and parks it below its place for the drop-in.
    void initData(uint8_t slot);
    void setHeroIcon(uint16_t baseId, uint16_t radius);
    /// Where the hero's shade lies when the hero stands at `position`.
    Vec2 shadePosition(Vec2 position) const;

    HeroViewState getState() const { return m_state; }
    void setState(HeroViewState state);
    void revive();
    void resetZOrder() { setZOrder(kZFirstHero - m_slot); }

    // In flight
    void setAtkLaunchAngle();
    void stopLaunghEffect();
    void setHeroGhostVisible(bool visible);
    void multipleAttacksAction();
    void callHeroConveyAct(Vec2 from, Vec2 to);

    // Skills
    void setFreSklVisible(bool visible);
    void startUniquePu() { m_uniqueGlow.start(); }
    void stopUniquePu() { m_uniqueGlow.stop(); }
    /// Trembles until stopped, to show that the unique skill is armed.
    void callHeroUniqueAct();
    void stopHeroUniqueAct();
    void callJoggleAct();

    // HP and buffs
    void callFloatWord(int value, float scale) override;
    void refreshHeroBattleHp();
    void createBuffDisplay(BuffDisplay kind);
    void removeBuffDisplay();

private:
    /// How far below its place the view waits for the drop-in.
    static constexpr Vec2 kDropInOffset{0, 480};

    /// A see-through copy that trails the flying hero.
    struct Ghost {
        Sprite* portrait = nullptr;
        Sprite* bubble = nullptr;
    };

    Creature& creature() const override;
    Hero& hero() const;
    Sprite* shade() const;
    void _byHit(const T_UnitByHit& hit) override;

    void dressFriendSkillIcons();
    bool leavesGhosts() const;
    void _callHeroGhost();
    void _callHeroHpPrgAct(ProgressBar* bar) const;

    // BTHeroUIStates.cpp
    void dropIn();
    void walkOn();
    void settle();
    void launch();
    void followFlight();
    void fall();
    void cheer();
    void _callWalkEnd();
    void _callByHitEnd() { setState(HeroViewState::Stand); }
    void _runStandAction();
    void _runWalkAction();

    HeroViewState m_state = HeroViewState::None;
    Sprite* m_bubble = nullptr;
    HpBar m_hpBar;
    std::array<Ghost, 2> m_ghosts;  ///< the near one first
    std::array<Sprite*, 2> m_friendSkillIcons{};
    LaunchEffect* m_launch = nullptr;
    SkillGlow m_uniqueGlow;
};
