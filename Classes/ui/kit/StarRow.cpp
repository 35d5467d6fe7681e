/*
 * Draws a row of stars by removing the old ones and adding new sprites through addStar(). Both
 * showHero functions lead to showStars(), which caps the row at five; showScore() draws as many as
 * it is asked for. A star's tag is its index, and pointers to stars from before a call must not be
 * kept.
 */
#include "ui/kit/StarRow.h"

#include "data/tables/rows/HeroRows.h"
#include "ui/kit/Motion.h"

namespace {

constexpr std::string_view kStar = "icon_star.png";
constexpr std::string_view kUnearnedStar = "icon_starEmpty.png";
constexpr std::string_view kHollowStar = "IconAllEmpty.png";
constexpr int kMostStars = 5;
constexpr int kTwinkleFrames = 8;
constexpr float kTwinkleFrameSeconds = 0.15f;

}  // namespace

void setStarStyle(Sprite* star, StarStyle style) {
    constexpr std::string_view kTwinkle = "twinkle";
    // A twinkle still running would replace the picture set below with its own frames.
    star->stopAction(kTwinkle);
    if (style != StarStyle::Animated && style != StarStyle::AnimatedHigh) {
        setPicture(star, kStar);
        return;
    }
    const std::string prefix = style == StarStyle::AnimatedHigh ? "IconHighstar_" : "IconNormalstar_";
    setPicture(star, prefix + "1.png");
    // 8 frames of 0.15 seconds make a round of 1.2 seconds.
    star->run(loopFrames(prefix, kTwinkleFrames, kTwinkleFrameSeconds), kTwinkle);
}

bool StarRow::init(const StarRowOptions& options) {
    m_options = options;
    return true;
}

void StarRow::showHero(const T_HeroInfo& hero) {
    showStars(hero.Star, hero.starStyle);
}

void StarRow::showHeroWithNextStar(const T_HeroInfo& hero) {
    showStars(hero.Star, hero.starStyle, hero.evolvesInto != 0);
}

void StarRow::showStars(int count, StarStyle style, bool withHollowStar) {
    // The cap also drops the hollow star of a full row: 3 stars and a hollow one make 4, but 5 and
    // a hollow one stay 5.
    const int total = std::min(count + (withHollowStar ? 1 : 0), kMostStars);
    removeAllChildren();
    for (int index = 0; index < total; ++index) {
        Sprite* star = addStar(index < count ? kStar : kHollowStar, index, total);
        if (index < count) setStarStyle(star, style);
    }
    if (!m_options.allFive) return;
    // Continues the indices, so tags 0 to 4 all exist: after 3 shown stars, 3 and 4 are hidden.
    for (int index = total; index < kMostStars; ++index) addStar(kStar, index, total)->setVisible(false);
}

void StarRow::showScore(int earned, int outOf) {
    removeAllChildren();
    for (int index = 0; index < outOf; ++index) addStar(index < earned ? kStar : kUnearnedStar, index, outOf);
}

Sprite* StarRow::addStar(std::string_view picture, int index, int total) {
    // A row that is not centred is laid out as if it had one star, which keeps the first star in
    // place whatever the total.
    const float x = rowX(index, m_options.centered ? total : 1, m_options.spacing, 0);
    return addPicture(this, picture, {x, 0},
                      {.scale = m_options.starScale, .tag = index, .z = m_options.starZ});
}
