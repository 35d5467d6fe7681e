#pragma once

#include "data/tables/rows/Codes.h"
#include "ui/kit/Builders.h"

struct T_HeroInfo;

struct StarRowOptions {
    bool centered = false;  ///< the position is the middle of the stars shown, not the first one's centre
    float spacing = 30;
    float starScale = 1;
    int starZ = 0;  ///< of each star within the row
    int z = 0;
    bool allFive = false;  ///< all five stars exist, those not shown hidden after the shown ones
};

/// A hero's quality or a stage's score as stars. It starts empty, and each call replaces what it shows.
class StarRow : public Creatable<StarRow, Node> {
public:
    bool init(const StarRowOptions& options);

    /// As many stars as the hero's quality, twinkling if its star style says so.
    void showHero(const T_HeroInfo& hero);
    /// The same with a hollow star behind them, for a hero that can still evolve.
    void showHeroWithNextStar(const T_HeroInfo& hero);
    void showStars(int count, StarStyle style = StarStyle::Plain, bool withHollowStar = false);
    /// The earned stars, then dark ones for the rest.
    void showScore(int earned, int outOf = 3);

private:
    Sprite* addStar(std::string_view picture, int index, int total);

    StarRowOptions m_options;
};

inline StarRow* addStarRow(Node* parent, Vec2 at, const StarRowOptions& options = {}) {
    return addNode(parent, StarRow::create(options), at, {.z = options.z});
}

/// Makes any sprite a star of that style.
void setStarStyle(Sprite* star, StarStyle style);
