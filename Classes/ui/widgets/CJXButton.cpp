/*
 * Runs a button that has one sprite and swaps the picture on it as the state changes. The ways of
 * creating it turn names into frames and meet in initWithSpriteFrame, which demands a normal
 * picture and stores all three. The setters replace a stored frame and touch the sprite just when
 * that state is on view. Presses arrive through setLayerHighed and end in showPressed, which swaps
 * the picture and adds the scale or tint of the highlight mode.
 */
#include "ui/widgets/CJXButton.h"

#include "ui/pictures/SpriteFrames.h"

namespace {

constexpr float kPressedScale = 1.1f;

}  // namespace

CJXButton* CJXButton::createWithSpriteFrame(SpriteFrame* normal, SpriteFrame* selected,
                                            SpriteFrame* disabled) {
    CJXButton* button = create();
    // Null tells the caller that the normal picture was missing.
    return button->initWithSpriteFrame(normal, selected, disabled) ? button : nullptr;
}

CJXButton* CJXButton::createWithSpriteFrameName(std::string_view normal, std::string_view selected,
                                                std::string_view disabled) {
    CJXButton* button = create();
    return button->initWithSpriteFrameName(normal, selected, disabled) ? button : nullptr;
}

CJXButton* CJXButton::createWithEncryptSpriteFrameName(std::string_view normal, std::string_view selected,
                                                       std::string_view disabled) {
    CJXButton* button = create();
    return button->initWithEncryptSpriteFrameName(normal, selected, disabled) ? button : nullptr;
}

bool CJXButton::init() {
    m_sprite = addChild(Sprite::create(), 0, kSpriteTag);
    centreOnPosition();
    return true;
}

// A missing selected or disabled file leaves a null frame, which means a button without that
// state; a missing normal file makes the whole call fail.
bool CJXButton::init(std::string_view normal, std::string_view selected, std::string_view disabled) {
    return initWithSpriteFrame(GetSpriteFrameWithTexName(normal), GetSpriteFrameWithTexName(selected),
                               GetSpriteFrameWithTexName(disabled));
}

bool CJXButton::initWithSpriteFrameName(std::string_view normal, std::string_view selected,
                                        std::string_view disabled) {
    return initWithSpriteFrame(GetSpriteFrame(normal), GetSpriteFrame(selected), GetSpriteFrame(disabled));
}

bool CJXButton::initWithEncryptSpriteFrameName(std::string_view normal, std::string_view selected,
                                               std::string_view disabled) {
    return initWithSpriteFrame(GetSpriteFrameWithEncryptTextName(normal),
                               GetSpriteFrameWithEncryptTextName(selected),
                               GetSpriteFrameWithEncryptTextName(disabled));
}

bool CJXButton::initWithSpriteFrame(SpriteFrame* normal, SpriteFrame* selected, SpriteFrame* disabled) {
    if (!normal) {
        logError("[Error][CJXButton::init]");
        return false;
    }
    // The sprite exists already if init() ran before, and is then reused. The qualified call keeps
    // an override in a derived class from running here.
    if (!m_sprite) CJXButton::init();
    m_normal = normal;
    m_selected = selected;
    m_disabled = disabled;
    m_sprite->setFrame(normal);
    return true;
}

void CJXButton::setNormalStateFrame(SpriteFrame* frame) {
    if (!frame) return;
    m_normal = frame;
    // While pressed, the selected picture is on view if there is one, so the new normal one waits
    // for the release. Without a selected picture the normal one stays on view during a press and
    // is replaced at once.
    if (isStateEnabled() && !(m_highed && m_selected)) m_sprite->setFrame(frame);
}

void CJXButton::setSelectedStateFrame(SpriteFrame* frame) {
    // The stored frame doubles as the sign that the button has this state, so a null one stays
    // null.
    if (!frame || !m_selected) return;
    m_selected = frame;
    if (isStateEnabled() && m_highed) m_sprite->setFrame(frame);
}

void CJXButton::setDisabledStateFrame(SpriteFrame* frame) {
    if (!frame || !m_disabled) return;
    m_disabled = frame;
    if (!isStateEnabled()) m_sprite->setFrame(frame);
}

void CJXButton::setNormalStateFrameName(std::string_view name) {
    setNormalStateFrame(GetSpriteFrame(name));
}

void CJXButton::setNormalStateTexName(std::string_view file) {
    setNormalStateFrame(GetSpriteFrameWithTexName(file));
}

void CJXButton::setNormalStateEncryptTexName(std::string_view file) {
    setNormalStateFrame(GetSpriteFrameWithEncryptTextName(file));
}

void CJXButton::setSelectedStateFrameName(std::string_view name) {
    setSelectedStateFrame(GetSpriteFrame(name));
}

void CJXButton::setSelectedStateTexName(std::string_view file) {
    setSelectedStateFrame(GetSpriteFrameWithTexName(file));
}

void CJXButton::setDisabledStateFrameName(std::string_view name) {
    setDisabledStateFrame(GetSpriteFrame(name));
}

void CJXButton::setDisabledStateTexName(std::string_view file) {
    setDisabledStateFrame(GetSpriteFrameWithTexName(file));
}

// A name left out looks up as null, and the setter then keeps the old picture: with one argument,
// a button of three pictures changes its normal one alone.
void CJXButton::setFrameName(std::string_view normal, std::string_view selected, std::string_view disabled) {
    setNormalStateFrameName(normal);
    setSelectedStateFrameName(selected);
    setDisabledStateFrameName(disabled);
}

void CJXButton::setTexName(std::string_view normal, std::string_view selected, std::string_view disabled) {
    setNormalStateTexName(normal);
    setSelectedStateTexName(selected);
    setDisabledStateTexName(disabled);
}

// The test goes through the virtual isInBoundingbox, so a derived button can change the area that
// responds.
bool CJXButton::isResponseDownEvent() const {
    return getTouch() && isInBoundingbox(getTouch()->location);
}

void CJXButton::setTouchEnabled(bool enabled) {
    // Comes before the picture change, so that the disabled picture is the last one set.
    if (!enabled) abandonTouch();
    // Without a disabled picture the sprite keeps what it shows.
    if (m_disabled) m_sprite->setFrame(enabled ? m_normal : m_disabled);
    CJXLayer::setTouchEnabled(enabled);
}

void CJXButton::setLayerHighed(bool pressed) {
    if (m_bHighEnabled) showPressed(pressed);
}

void CJXButton::showPressed(bool pressed) {
    // A repeated call with the same state changes nothing, so m_highed has to be updated last,
    // after the comparison and the new look.
    if (pressed == m_highed) return;
    if (m_selected) m_sprite->setFrame(pressed ? m_selected : m_normal);
    highlight(m_sprite, pressed);
    m_highed = pressed;
}

void CJXButton::highlight(Sprite* sprite, bool pressed) const {
    // GrowAndTint matches both questions and None matches neither. A press in GrowAndTint gives
    // scale 1.1 and gray, in Tint gray alone.
    const auto includes = [this](HighlightMode look) {
        return m_btHighMode == look || m_btHighMode == HighlightMode::GrowAndTint;
    };
    // Release sets the fixed values 1 and white, not what the sprite had before the press.
    if (includes(HighlightMode::Grow)) sprite->setScale(pressed ? kPressedScale : 1);
    if (includes(HighlightMode::Tint)) sprite->setColor(pressed ? colors::kGray : colors::kWhite);
}
