#pragma once

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

struct T_EggInfo;
struct T_HeroInfo;

/// One result of a summon draw, placed by its centre: a hero's figure, a framed fragment with its count, or
/// an item.
class SummonCell : public Creatable<SummonCell, Node> {
public:
    static constexpr int kMostStars = 5;

    /// A cell that is `alone` on the screen is larger.
    bool init(const T_EggInfo& result, bool alone);

    /// The hero that was drawn, whole or in fragments; null for any other item.
    const T_HeroInfo* hero() const { return m_hero; }
    Sprite* picture() const { return m_picture; }
    /// Adds a small star beneath a hero's figure. The row grows from its middle outwards.
    Sprite* addStar(int index);

private:
    const T_HeroInfo* m_hero = nullptr;
    Sprite* m_picture = nullptr;
    /// Stars sit in the picture's own points. A fragment's icon is not shrunk as a figure is, so its stars
    /// are scaled down to match, and their row hangs beneath the icon's frame.
    float m_starScale = 1;
    float m_starRowY = 0;
};
