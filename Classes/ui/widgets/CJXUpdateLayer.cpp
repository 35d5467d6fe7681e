/*
 * With m_touchFollowsVisibility on, touch input switches with the visibility, stops on leaving the
 * scene and returns on entering if the layer is visible.
 */
#include "ui/widgets/CJXUpdateLayer.h"

void CJXUpdateLayer::setShow(bool show, unsigned arg) {
    if (show == isVisible()) return;
    if (m_touchFollowsVisibility) setTouchEnabled(show);
    setVisible(show);
    setUpdate(show, arg);
}

void CJXUpdateLayer::onEnter() {
    if (m_touchFollowsVisibility && isVisible()) setTouchEnabled(true);
    Layer::onEnter();
}

void CJXUpdateLayer::onExit() {
    if (m_touchFollowsVisibility) setTouchEnabled(false);
    Layer::onExit();
}
