/*
 * Puts bars over whatever margin the resolution leaves around the design area. An axis without a
 * margin gets no bars, so the top and bottom pointers can stay null for the layer's whole life.
 */
#include "ui/widgets/CJXScreenMask.h"

#include "ui/kit/Builders.h"
#include "ui/layout/CJXResolution.h"

namespace {

// A margin of 300 gives a stretch of 1.5; one of 120 keeps the scale at 1.
constexpr float kBarThickness = 200;
constexpr float kRightBarOverlap = 2;

}  // namespace

bool CJXScreenMask::init() {
    const Vec2 margin = CJXResolution::Instance()->getOffset();
    // Each bar is held by its inner edge, and stretched outwards if the margin is thicker than it.
    const Scale stretch{std::max(margin.x / kBarThickness, 1.0f), std::max(margin.y / kBarThickness, 1.0f)};
    const auto addBar = [&](std::string_view file, Vec2 corner, Vec2 at) {
        return addPicture(this, file, at, {.anchor = corner, .scale = stretch});
    };
    if (margin.x > 0) {
        addBar("Image/ScreenMaskLeft.jpg", anchors::kBottomRight, {margin.x, 0});
        addBar("Image/ScreenMaskRight.jpg", anchors::kBottomLeft,
               {margin.x + kDesignSize.width - kRightBarOverlap, 0});
    }
    if (margin.y > 0) {
        m_top = addBar("Image/ScreenMaskTop.jpg", anchors::kBottomLeft, {0, margin.y + kDesignSize.height});
        m_top->setVisible(false);
        m_bottom = addBar("Image/ScreenMaskBot.jpg", anchors::kTopLeft, {0, margin.y});
    }
    return true;
}

void CJXScreenMask::setMaskVisible(bool show) {
    // Without a vertical margin there is nothing to switch. Both bars are made together, so
    // testing one is enough.
    if (!m_top) return;
    m_top->setVisible(show);
    m_bottom->setVisible(show);
}
