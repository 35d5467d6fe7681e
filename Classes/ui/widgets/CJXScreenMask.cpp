#include "ui/widgets/CJXScreenMask.h"

#include "ui/kit/Builders.h"
#include "ui/layout/CJXResolution.h"

namespace {

constexpr float kBarThickness = 200;
constexpr float kRightBarOverlap = 2;

}  // namespace

bool CJXScreenMask::init() {
    const Vec2 margin = CJXResolution::Instance()->getOffset();
    if (margin.x > 0) {
        addBar("Image/ScreenMaskLeft.jpg", {margin.x - kBarThickness, 0});
        addBar("Image/ScreenMaskRight.jpg", {margin.x + kDesignSize.width - kRightBarOverlap, 0});
    }
    if (margin.y > 0) {
        m_top = addBar("Image/ScreenMaskTop.jpg", {0, margin.y + kDesignSize.height});
        m_top->setVisible(false);
        m_bottom = addBar("Image/ScreenMaskBot.jpg", {0, margin.y - kBarThickness});
    }
    return true;
}

Sprite* CJXScreenMask::addBar(std::string_view file, Vec2 corner) {
    return addPicture(this, file, corner, {.anchor = anchors::kBottomLeft});
}

void CJXScreenMask::setMaskVisible(bool show) {
    if (!m_top) return;
    m_top->setVisible(show);
    m_bottom->setVisible(show);
}
