/*
 * Builds the entry from a text field, a blinking bar and an optional picture behind them. The bar
 * is a child of the box and not of the field, so it stays when ReSetSize replaces the field, and
 * addField hands it to the new one. init has to run first, since the other methods use the field
 * without a check.
 */
#include "ui/widgets/JXEditBox.h"

namespace {

constexpr float kHeightPerFontSize = 1.3f;
constexpr float kCursorWidth = 4;
constexpr float kCursorFadeSeconds = 0.25f;

}  // namespace

bool JXEditBox::init(int width, int height, int textX, int textY, int fontSize) {
    m_textOffset = {textX, textY};
    m_cursor = addChildAt(ColorLayer::create(colors::kBlack.withAlpha(kOpaque), Size{kCursorWidth, height}),
                          {0, textY + 2});
    m_cursor->setVisible(false);
    m_cursor->run(
        act::forever(act::sequence(act::fadeOut(kCursorFadeSeconds), act::fadeIn(kCursorFadeSeconds))));
    addField({width, height}, fontSize, {textX + 5, textY});
    return true;
}

void JXEditBox::addField(Size size, int fontSize, Vec2 position) {
    // A height of 40 gives 40 / 1.3 = 30.77, cut to 30.
    if (fontSize == 0) fontSize = static_cast<int>(size.height / kHeightPerFontSize);
    m_field = addChildAt(
        JXTextField::create(static_cast<int>(size.width), static_cast<int>(size.height), fontSize), position);
    m_field->setCursorSprite(m_cursor);
    setContentSize(size);
}

void JXEditBox::setDefaultText(std::string_view hint) {
    m_field->setDefaultText(hint);
    // Equal scales keep the letters' proportions, and a scale of 0 has no inverse. A box scaled 2
    // by 1 gives its field 0.5 by 1.
    if (getScaleX() == getScaleY() || getScaleX() == 0 || getScaleY() == 0) return;
    m_field->setScaleX(1 / getScaleX());
    m_field->setScaleY(1 / getScaleY());
}

void JXEditBox::SetBackground(std::string_view file) {
    if (m_background) m_background->removeFromParent();
    m_background = addChild(NineSlice::create(file), -1);
    if (!m_background) return;
    m_background->setAnchorPoint(anchors::kBottomLeft);
    m_background->setContentSize(getContentSize());
    m_background->setVisible(m_field->isVisible());
}

void JXEditBox::ReSetSize(Size size) {
    // The handle keeps the old field alive after its removal, until its colour and text are read.
    const Handle<JXTextField> previous = m_field;
    previous->removeFromParent();
    addField(size, 0, m_textOffset);
    m_field->setColor(previous->getColor());
    m_field->SetText(previous->GetText());
}

void JXEditBox::setVisible(bool visible) {
    m_field->setVisible(visible);
    if (m_background) m_background->setVisible(visible);
}
