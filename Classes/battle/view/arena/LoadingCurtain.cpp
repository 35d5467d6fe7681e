/*
 * Covers the screen in black and flips through numbered loading pictures as advance is fed time.
 */
#include "battle/view/arena/LoadingCurtain.h"

#include "ui/Kit.h"

namespace {

constexpr int kPictures = 8;
constexpr float kPicturesPerSecond = 12;

std::string pictureAt(float clock) {
    // The files count from 1: at 0.5 seconds, 6 % 8 + 1 picks picture 7.
    return formatString("Public/BattleLoading_%d.png",
                        static_cast<int>(clock * kPicturesPerSecond) % kPictures + 1);
}

}  // namespace

bool LoadingCurtain::init() {
    setShield(true);
    addChild(ColorLayer::create(colors::kBlack.withAlpha(kOpaque)));
    m_picture = addPicture(this, pictureAt(0), kDesignCenter);
    return true;
}

void LoadingCurtain::advance(float dt) {
    m_clock += dt;
    if (m_clock >= 1) m_clock = 0;
    setPicture(m_picture, pictureAt(m_clock));
}
