#include "framework/overlay/InputBlocker.h"

#include "ui/Kit.h"

namespace {

constexpr int kTimeoutSeconds = 10;
constexpr uint8_t kDimming = 128;

}  // namespace

bool InputBlocker::init() {
    if (!CJXLayer::init()) return false;
    setShield(true);
    setVisible(false);
    return true;
}

void InputBlocker::add(uint8_t id) {
    m_ids.insert(id);
    m_secondsShown = 0;
    setBlocking(true);
}

void InputBlocker::remove(uint8_t id) {
    m_ids.erase(id);
    if (m_ids.empty()) setBlocking(false);
}

void InputBlocker::setBlocking(bool blocking) {
    if (blocking == isVisible()) return;
    setVisible(blocking);
    m_secondsShown = 0;
    onBlockingChanged(blocking);
}

bool InputBlocker::countSecond() {
    if (!isVisible() || ++m_secondsShown < kTimeoutSeconds) return false;
    setBlocking(false);
    return true;
}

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
