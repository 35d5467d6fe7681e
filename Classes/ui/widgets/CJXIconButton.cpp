/*
 * Builds a button from two pictures and passes colour, opacity and actions on to both. Creating
 * from frame names or from files ends in the init that takes sprite frames, which sets up the base
 * button first and then the background. The methods for looks handle m_background here and leave
 * the button's own picture to CJXButton. They use m_background unchecked, so init must have
 * succeeded before they are called.
 */
#include "ui/widgets/CJXIconButton.h"

#include "ui/pictures/SpriteFrames.h"

CJXIconButton* CJXIconButton::createWithSpriteFrameName(std::string_view background, std::string_view normal,
                                                        std::string_view selected,
                                                        std::string_view disabled) {
    return create(GetSpriteFrame(background), GetSpriteFrame(normal), GetSpriteFrame(selected),
                  GetSpriteFrame(disabled));
}

bool CJXIconButton::init(SpriteFrame* background, SpriteFrame* normal, SpriteFrame* selected,
                         SpriteFrame* disabled) {
    // Only the normal frame is required; without it init fails before any child is added.
    if (!normal) {
        logError("[Error][CJXIconButton::init]");
        return false;
    }
    initWithSpriteFrame(normal, selected, disabled);
    m_background = addChild(Sprite::create(), 0, static_cast<int>(E_TAG_JXICONBUTTON::Background));
    m_background->setFrame(background);
    return true;
}

bool CJXIconButton::init(std::string_view background, std::string_view normal, std::string_view selected,
                         std::string_view disabled) {
    return init(GetSpriteFrameWithTexName(background), GetSpriteFrameWithTexName(normal),
                GetSpriteFrameWithTexName(selected), GetSpriteFrameWithTexName(disabled));
}

void CJXIconButton::setBGSpriteWithFrameName(std::string_view name) {
    SetSpriteDisplayFrame(m_background, name);
}

void CJXIconButton::setBGSpriteWithTexName(std::string_view file) {
    SetSpriteDisplayFrameWithTexName(m_background, file);
}

// Overwrites what setBGSpriteOpacity() or setButtonOpacity() gave either picture before.
void CJXIconButton::setOpacity(uint8_t opacity) {
    setBGSpriteOpacity(opacity);
    setButtonOpacity(opacity);
}

void CJXIconButton::setColor(Rgb color) {
    setBGSpriteColor(color);
    setButtonColor(color);
}

void CJXIconButton::runChildAction(const Action& action) {
    CJXButton::runChildAction(action);
    m_background->run(action);
}

// The sprite's bounding box lies in the button's own space, so the world point is converted before
// the test.
bool CJXIconButton::isInBoundingbox(Vec2 worldPoint) const {
    return getSprite()->getBoundingBox().contains(toLocal(worldPoint));
}

// Unlike the plain button, this one has no switch that turns the pressed look off.
void CJXIconButton::setLayerHighed(bool pressed) {
    // onTouchMoved() passes the same value on move after move; the comparison with m_highed skips
    // the highlight when that state is already recorded.
    if (m_bHighBG && pressed != m_highed) highlight(m_background, pressed);
    showPressed(pressed);
}
