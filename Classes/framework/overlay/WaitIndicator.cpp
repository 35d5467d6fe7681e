/*
 * Adds a dimming layer and an animation to the input blocker. Blocking and time-out stay with the
 * base, which calls onBlockingChanged() only on a real change, so repeated registrations do not
 * restart the animation.
 */
#include "framework/overlay/WaitIndicator.h"

#include "ui/Kit.h"

namespace {

// About half of the full opacity of 255.
constexpr uint8_t kDimming = 128;

}  // namespace

bool WaitIndicator::init() {
    if (!InputBlocker::init()) return false;

    m_dimming = addChild(ColorLayer::create(colors::kBlack.withAlpha(kDimming)));
    m_animation = addArmature(this, "logo_admin", kDesignCenter, {.pin = kPinCenter});
    return true;
}

void WaitIndicator::setAside(bool aside) {
    m_dimming->setVisible(!aside);
    SetNodeJXPosition(m_animation, aside ? Vec2{320, 200} : kDesignCenter);
}

void WaitIndicator::onBlockingChanged(bool blocking) {
    if (blocking) {
        m_animation->play("logo_admin_1");
    } else {
        m_animation->pause();
    }
}
