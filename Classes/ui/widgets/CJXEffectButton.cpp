/*
 * Runs a button that stacks separate sprites for its normal, effect and disabled pictures and
 * changes state by showing and hiding them. The init overloads lead from file names to frames to
 * sprites, and the last one checks and adds them. Colour, opacity and actions go to the sprites
 * together, while presses and enabling touch visibility alone. The disabled sprite is optional, so
 * code that uses it tests it first or goes through forEachSprite.
 */
#include "ui/widgets/CJXEffectButton.h"

#include "ui/pictures/SpriteFrames.h"

CJXEffectButton* CJXEffectButton::createWithSpriteFrame(SpriteFrame* normal, SpriteFrame* effect,
                                                        SpriteFrame* disabled) {
    // The argument types select the init overload that takes frames.
    return create(normal, effect, disabled);
}

CJXEffectButton* CJXEffectButton::createWithSpriteFrameName(std::string_view normal, std::string_view effect,
                                                            std::string_view disabled) {
    return create(GetSpriteFrame(normal), GetSpriteFrame(effect), GetSpriteFrame(disabled));
}

bool CJXEffectButton::init(Sprite* normal, Sprite* effect, Sprite* disabled) {
    // The disabled sprite is not checked, because a button can do without one.
    if (!normal || !effect) {
        logError("[Error][CJXEffectButton::init]");
        return false;
    }
    m_normal = addChild(normal, 0, static_cast<int>(E_TAG_JXEFFECTBUTTON::Normal));
    m_effect = addChild(effect, 0, static_cast<int>(E_TAG_JXEFFECTBUTTON::Selected));
    m_disabled = addChild(disabled, 0, static_cast<int>(E_TAG_JXEFFECTBUTTON::Disabled));
    // Starts in the normal state; the other sprites wait hidden until a press or a disabling.
    forEachSprite([this](Sprite* sprite) { sprite->setVisible(sprite == m_normal); });
    centreOnPosition();
    return true;
}

bool CJXEffectButton::init(SpriteFrame* normal, SpriteFrame* effect, SpriteFrame* disabled) {
    return init(Sprite::create(normal), Sprite::create(effect), Sprite::create(disabled));
}

bool CJXEffectButton::init(std::string_view normal, std::string_view effect, std::string_view disabled) {
    return init(GetSpriteFrameWithTexName(normal), GetSpriteFrameWithTexName(effect),
                GetSpriteFrameWithTexName(disabled));
}

// These setters change a sprite's picture and not its visibility, so a state can get a new picture
// while it is hidden.
void CJXEffectButton::setNormalStateFrameName(std::string_view name) {
    SetSpriteDisplayFrame(m_normal, name);
}

void CJXEffectButton::setSelectedStateFrameName(std::string_view name) {
    SetSpriteDisplayFrame(m_effect, name);
}

// Without a disabled sprite this does nothing, since the helper ignores a null sprite.
void CJXEffectButton::setDisabledStateFrameName(std::string_view name) {
    SetSpriteDisplayFrame(m_disabled, name);
}

void CJXEffectButton::setNormalStateTexName(std::string_view file) {
    SetSpriteDisplayFrameWithTexName(m_normal, file);
}

void CJXEffectButton::setSelectedStateTexName(std::string_view file) {
    SetSpriteDisplayFrameWithTexName(m_effect, file);
}

void CJXEffectButton::setDisabledStateTexName(std::string_view file) {
    SetSpriteDisplayFrameWithTexName(m_disabled, file);
}

Size CJXEffectButton::getButtonSize(E_TAG_JXEFFECTBUTTON tag) const {
    const Sprite* sprite = getSprite(tag);
    return sprite ? sprite->getBoundingBox().size : Size{};
}

// Tests the plain box of the normal sprite in the button's own coordinates; the touch responses
// below use isInTouchRange instead.
bool CJXEffectButton::isInBoundingbox(Vec2 worldPoint) const {
    return m_normal->getBoundingBox().contains(toLocal(worldPoint));
}

bool CJXEffectButton::isResponseDownEvent() const {
    return getTouch() && isInTouchRange(m_normal, getTouch()->location);
}

// Accepts more than the down test: a finger that slid to a spot within reach of the effect sprite
// alone still counts as released on the button.
bool CJXEffectButton::isResponseUpEvent() const {
    return isResponseDownEvent() || (getTouch() && isInTouchRange(m_effect, getTouch()->location));
}

void CJXEffectButton::forEachSprite(const std::function<void(Sprite*)>& apply) const {
    for (Sprite* sprite : {m_normal, m_effect, m_disabled}) {
        if (sprite) apply(sprite);
    }
}

// Hidden sprites are coloured too, so the colour holds when the state changes.
void CJXEffectButton::setColor(Rgb color) {
    CJXLayer::setColor(color);
    forEachSprite([color](Sprite* sprite) { sprite->setColor(color); });
}

void CJXEffectButton::setOpacity(uint8_t opacity) {
    CJXLayer::setOpacity(opacity);
    forEachSprite([opacity](Sprite* sprite) { sprite->setOpacity(opacity); });
}

// Each sprite runs the action, hidden or not, so that a later change of state does not reveal one
// that was left behind.
void CJXEffectButton::runChildAction(const Action& action) {
    forEachSprite([&action](Sprite* sprite) { sprite->run(action); });
}

void CJXEffectButton::setLayerHighed(bool pressed) {
    if (pressed == m_highed) return;
    m_effect->setVisible(pressed);
    // Unless this flag is set, the normal sprite stays visible together with the effect.
    if (m_hidesNormalWhilePressed) m_normal->setVisible(!pressed);
    m_highed = pressed;
}

void CJXEffectButton::setTouchEnabled(bool enabled) {
    if (!enabled) {
        abandonTouch();
        // Enabling does not bring the effect back; it appears with the next press.
        m_effect->setVisible(false);
    }
    // With a disabled sprite, exactly one of the two is visible afterwards. Without one, the
    // normal sprite is left as it is.
    if (m_disabled) {
        m_normal->setVisible(enabled);
        m_disabled->setVisible(!enabled);
    }
    CJXLayer::setTouchEnabled(enabled);
}
