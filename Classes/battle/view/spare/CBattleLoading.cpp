/*
 * Lays a bar and a percent label over one background at the same place; setUpdate decides whether
 * update runs on each frame.
 */
#include "battle/view/spare/CBattleLoading.h"

#include "ui/Kit.h"

bool CBattleLoading::init() {
    logInfo("CBattleLoading::init");
    // The base screen is built first, and if that fails no bar or label is made.
    if (!CLogoFrame::init()) return false;

    constexpr Vec2 kPlace{320, 60};
    addPicture(this, "new_ui/LoadingBack.png", kPlace);
    m_bar = addProgressBar(this, "new_ui/LoadingBar.png", kPlace);
    m_percentLabel = addLabel(this, FontStyle::Number34, "", kPlace, {.color = colors::kGreen});
    return true;
}

void CBattleLoading::setUpdate(bool show, unsigned) {
    show ? scheduleUpdate() : unscheduleUpdate();
}

void CBattleLoading::update(float) {
    m_bar->setPercentage(0);
    m_percentLabel->setString(formatString("%.0f%%", m_bar->getPercentage()));
}
