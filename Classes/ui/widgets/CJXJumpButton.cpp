/*
 * Puts an effect button on a background and keeps its normal picture hopping. m_jumps holds
 * whether it should hop, while jump() starts or stops the motion itself. Hiding the widget or
 * taking it off the scene stops the motion but leaves m_jumps alone, so showing or entering again
 * resumes it. Handlers are passed on to the inner button, which reports the touches.
 */
#include "ui/widgets/CJXJumpButton.h"

#include "ui/pictures/SpriteFrames.h"

namespace {

constexpr int kButtonTag = -100;
constexpr int kBackgroundTag = -99;
constexpr float kJumpHeight = 8;

}  // namespace

CJXJumpButton* CJXJumpButton::createWithSpriteFrameName(std::string_view background, std::string_view normal,
                                                        std::string_view effect, std::string_view disabled) {
    return create(Sprite::create(GetSpriteFrame(background)),
                  CJXEffectButton::createWithSpriteFrameName(normal, effect, disabled));
}

bool CJXJumpButton::init(Sprite* background, CJXEffectButton* inner) {
    if (!background || !inner) return false;
    m_background = addChild(background, 0, kBackgroundTag);
    m_inner = addChildAt(inner, {1, 3}, 0, kButtonTag);
    // jump() moves only the normal sprite, so if that stayed visible during a press it could be
    // seen out of line with the effect.
    m_inner->setHidesNormalWhilePressed(true);
    return true;
}

bool CJXJumpButton::init(std::string_view background, std::string_view normal, std::string_view effect,
                         std::string_view disabled) {
    return init(Sprite::create(background), CJXEffectButton::create(normal, effect, disabled));
}

void CJXJumpButton::setJump(bool on) {
    // A repeated value must not reach jump(), which would break off the current hop and start it
    // over.
    if (on == m_jumps) return;
    m_jumps = on;
    jump(on);
}

void CJXJumpButton::setShow(bool show) {
    setVisible(show);
    if (m_jumps) jump(show);
}

void CJXJumpButton::setBGSpriteWithFrameName(std::string_view name) {
    SetSpriteDisplayFrame(m_background, name);
}

void CJXJumpButton::setBGSpriteWithTexName(std::string_view file) {
    SetSpriteDisplayFrameWithTexName(m_background, file);
}

void CJXJumpButton::registerEvent(TouchEvent event, Handler handler) {
    m_inner->registerEvent(event, std::move(handler));
}

void CJXJumpButton::onEnter() {
    CJXLayer::onEnter();
    if (m_jumps) jump(true);
}

void CJXJumpButton::onExit() {
    jump(false);
    CJXLayer::onExit();
}

void CJXJumpButton::jump(bool on) {
    Sprite* sprite = m_inner->getSprite(E_TAG_JXEFFECTBUTTON::Normal);
    sprite->stopAllActions();
    // Stopping can leave the sprite in mid-air, and jumpBy moves it from wherever it stands, so
    // the height is set afresh before a new run.
    sprite->setPosition({0, on ? 0 : kJumpHeight});
    if (on) sprite->run(act::forever(act::jumpBy(1, {}, kJumpHeight, 2)));
}
