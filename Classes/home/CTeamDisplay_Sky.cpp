/*
 * Scrolls two bands of sky, each made of two pictures that move right by a fixed step per frame
 * and jump back left at a limit. init starts the updates; setUpdate stops them on hiding and, on
 * showing, restarts them and sets the front band blinking.
 */
#include "home/CTeamDisplay_Sky.h"

#include "ui/Kit.h"

namespace {

/// One band of two pictures. It moves by the frame, not by the time.
struct Band {
    float step;
    float wrapAt;
    float wrapBy;
};
// wrapBy is twice the spacing of 852 used in init. A picture at 1200 jumps to -504, exactly 852
// left of its partner at 348, so no gap opens.
constexpr Band kBackBand{.step = 0.3f, .wrapAt = 1200, .wrapBy = 1704};
constexpr Band kFrontBand{.step = 0.6f, .wrapAt = 1050, .wrapBy = 1292};

/// True when the picture has wrapped round.
bool drift(Sprite* picture, const Band& band) {
    const float x = picture->getPositionX() + band.step;
    const bool wraps = x >= band.wrapAt;
    picture->setPositionX(wraps ? x - band.wrapBy : x);
    return wraps;
}

}  // namespace

bool CTeamDisplay_Sky::init() {
    logInfo("CTeamDisplay_Sky::init");
    if (!MenuScreen::init()) return false;

    for (size_t i = 0; i < m_back.size(); ++i) {
        m_back[i] = addPicture(this, formatString("new_ui/SkyBg_2_%d.jpg", i + 1), {852 * i, 630},
                               {.scale = 1.684, .z = -1});
        m_front[i] =
            addPicture(this, formatString("SkyBg_1_%d.png", i + 1), {720 * i, 630}, {.scale = 1.406});
    }
    scheduleUpdate();
    return true;
}

void CTeamDisplay_Sky::update(float /*dt*/) {
    for (size_t i = 0; i < m_back.size(); ++i) {
        drift(m_front[i], kFrontBand);
        if (!drift(m_back[i], kBackBand)) continue;
        // The picture that has just wrapped goes beneath its partner, 1 - i.
        m_back[i]->setZOrder(-2);
        m_back[1 - i]->setZOrder(-1);
    }
}

void CTeamDisplay_Sky::setUpdate(bool show, unsigned /*arg*/) {
    for (Sprite* clouds : m_front) clouds->stopAllActions();
    if (!show) return unscheduleUpdate();

    scheduleUpdate();
    for (Sprite* clouds : m_front) clouds->run(blinking(1));
    setShowAction(true);
}
