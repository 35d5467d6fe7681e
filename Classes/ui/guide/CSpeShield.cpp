/*
 * Lays two half-transparent strips over the screen and claims the touches that fall on them.
 * Touches in the band between are not claimed. init sets a default layout, which setLyInfos can
 * replace at any time afterwards.
 */
#include "ui/guide/CSpeShield.h"

#include "ui/Kit.h"

bool CSpeShield::init() {
    logInfo("CSpeShield::init");
    if (!CJXUpdateLayer::init()) return false;

    for (ColorLayer** strip : {&m_upper, &m_lower}) {
        *strip = addChild(ColorLayer::create(colors::kBlack.withAlpha(128)));
        (*strip)->setAnchorPoint(anchors::kCenter);
        (*strip)->setPlacedByAnchor(true);
    }
    // Positions are centres: the upper strip covers y 830 to 960 and the lower 0 to 150, leaving
    // 150 to 830 free.
    setLyInfos({640, 130}, {640, 150}, {320, 895}, {320, 75}, static_cast<int>(Pin::Far),
               static_cast<int>(Pin::Near));
    setTouchEnabled(true);
    return true;
}

void CSpeShield::setLyInfos(Size upper, Size lower, Vec2 upperPosition, Vec2 lowerPosition, int upperMode,
                            int lowerMode) {
    m_upper->setContentSize(upper);
    m_lower->setContentSize(lower);
    // The modes are cast unchecked, so they must be values of Pin.
    SetNodeJXPosition(m_upper, upperPosition, Pin::Center, static_cast<Pin>(upperMode));
    SetNodeJXPosition(m_lower, lowerPosition, Pin::Center, static_cast<Pin>(lowerMode));
}

bool CSpeShield::onTouchBegan(const Touch& touch) {
    return isVisibleInTree() &&
           (m_upper->containsWorldPoint(touch.location) || m_lower->containsWorldPoint(touch.location));
}
