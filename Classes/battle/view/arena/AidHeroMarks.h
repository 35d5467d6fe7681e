#pragma once

#include "battle/view/actors/SkillGlow.h"

/// What shows while the aid hero stands in the attacker's place: its glow, and the hero it stands in for.
class AidHeroMarks {
public:
    explicit AidHeroMarks(Node& layer);
    /// The glow of the aid hero's unique skill, if the battle has an aid hero.
    void addGlow(Node& layer);

    /// Leaves an icon of the attacker where it stands.
    void CallAidHeroUI();
    void HideAidHeroUI();
    void callAidHeroPu(Vec2 position);
    void stopAidHeroPu() { m_glow.stop(); }

private:
    Sprite* m_portrait;
    Sprite* m_bubble;
    SkillGlow m_glow;
};
