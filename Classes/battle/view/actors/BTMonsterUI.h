#pragma once

#include <array>

#include "battle/view/actors/BTCreatureUI.h"
#include "battle/view/actors/HpBar.h"

class CJXLabelFont;
class Monster;
class WeakPointMark;
struct T_MonsterInfo;
enum class BossDeath : uint8_t;

enum class MonsterViewState : uint8_t {
    None = 0,
    Show = 1,
    Stand = 2,
    Hit = 3,
    SettleHp = 4,
    SettleOrDie = 5,
    Dead = 6,
    Attack = 7,
};

/// The monster in one of the eight slots. The view is dressed anew for each wave.
class BTMonsterUI : public Creatable<BTMonsterUI, BTCreatureUI> {
public:
    bool init() override;
    void initData(uint8_t slot);
    void update(float dt) override;

    MonsterViewState getState() const { return m_state; }
    void setState(MonsterViewState state);
    void callComMonsterFleeAct();

    void callFloatWord(int value, float scale) override;
    /// The numbers that count down to each skill.
    void refreshRounds();
    /// `offset` is from the monster's centre, in the arena's points.
    void setWeakEnabled(bool on, Vec2 offset = {});
    /// A blinking hint at the element that the dungeon favours.
    void setAttributeAtkUpEnabled(bool on);
    /// The glow of a monster that is aimed at.
    void startAngleAction();
    void closeAngleAction();

    Vec2 getMonsterCenter() const { return getContentCenter(); }
    Vec2 getMonsterRealCenterInWorld() const { return entityPosition(); }
    Vec2 getMonsterBotMidInWorld() const;

private:
    Creature& creature() const override;
    Monster& monster() const;
    const T_MonsterInfo* row() const;
    Sprite* shade() const;
    void _byHit(const T_UnitByHit& hit) override;

    void dressBody(const T_MonsterInfo& row);
    void dressHpBar();
    void dressAsBoss();
    void placeMarks();
    void createRoundsLabels();
    void removeRoundsLabels();
    void _updateHpPrgAnim(ProgressBar* bar) const;

    // BTMonsterUIStates.cpp
    void dropIn();
    void land();
    void settleHp();
    void _standAction();
    void _attackAction();
    void _deadAction();
    void burst();
    void escapeAsBoss();
    void explodeAsLastBoss();
    void _callAdditionalFadeOut(BossDeath death);
    void _callMonsterFall();

    MonsterViewState m_state = MonsterViewState::None;
    HpBar m_hpBar;
    Sprite* m_eliteFrame = nullptr;
    std::array<CJXLabelFont*, 5> m_roundsLabels{};  ///< null for a slot without a skill
    WeakPointMark* m_weakPoint = nullptr;
    CJXLabelFont* m_attributeLabel = nullptr;
    std::array<Sprite*, 2> m_aimGlows{};
    Sprite* m_aimIcon = nullptr;
    WeakHandle<Node> m_bossAura;
};
