#pragma once

#include <cstdint>
#include <vector>

#include "battle/sim/BattleTypes.h"
#include "battle/view/BattleView.h"

class Creature;

/// A blow for a view to show, now or after a delay.
struct T_UnitByHit {
    int32_t value = 0;
    float wordScale = 1;  ///< 0 for a random size
    Vec2 position;
    bool atSurface = true;  ///< the spark goes on the side of the body that faces the position
    Element element = Element::None;
    HitKind attackType = HitKind::None;
    bool wall = false;
    SkillKind skill = SkillKind::None;
    float delay = 0;
};

/// What the views of heroes and monsters share: the body, the queue of delayed hits, the floating numbers
/// and the cycling buff icon. A view finds its entity by slot on every use, since the aid hero borrows one.
class BTCreatureUI : public GridNode {
public:
    bool init() override;
    void update(float dt) override;

    void noticeByHit(const T_UnitByHit& hit);
    /// A scale of 0 picks a random one.
    virtual void callFloatWord(int value, float scale) = 0;
    /// Adds a buff to those that the icon shows in turn; kClearBuffTags forgets them all.
    void setBuffTag(uint8_t tag);
    static constexpr uint8_t kClearBuffTags = 255;

    Sprite* getBody() const { return m_body; }
    /// The scale at rest, at which the picture fits the entity's radius.
    float getViewScale() const { return m_viewScale; }

    /// Ends the grid effect and every action of the view itself.
    void stopAction();

protected:
    /// Half the width of a round portrait.
    static constexpr float kUsualRadius = 48;

    virtual Creature& creature() const = 0;
    virtual void _byHit(const T_UnitByHit& hit) = 0;

    Vec2 entityPosition() const;
    void setViewScale(float scale);
    /// Gives the view the size of the body's picture.
    void fitToBody();
    void floatWord(int value, float growth, float scale) const;
    void playHitEffect(const T_UnitByHit& hit) const;
    Vec2 awayFrom(Vec2 point) const { return (getPosition() - point).normalized(); }
    /// Bobs for ever; `beat` is a quarter of the round for a body of the usual size.
    void bobInPlace(float beat);
    /// The dust of a landing.
    static void playLandingDust(Vec2 position, int z);

    void createBuffIcon();
    void startBuffCycle();
    void _displayBuffIcon();

    uint8_t m_slot = 0;
    Sprite* m_body = nullptr;
    Sprite* m_buffIcon = nullptr;
    std::vector<T_UnitByHit> m_delayedHits;

private:
    float m_viewScale = 1;
    Sprite* m_buffArrow = nullptr;
    std::vector<uint8_t> m_buffTags;
    size_t m_nextBuffTag = 0;
};
