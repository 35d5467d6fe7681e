/*
 * Edits one line through the system's input method: a touch that ends inside the field attaches
 * it, and typing or deleting changes m_text. Then _reSetText picks the tail that fits and puts the
 * cursor behind it. Whether something was entered is judged by comparing m_text with m_hint, so a
 * text equal to the hint counts as nothing entered. When the keyboard would cover the field, the
 * field moves up, and later back.
 */
#include "ui/widgets/JXTextField.h"

namespace {

constexpr float kCursorMargin = 14;
/// How far above and below the field a touch still counts.
constexpr float kTouchSlack = 5;
constexpr float kGapAboveKeyboard = 10;

bool isContinuationByte(char byte) {
    return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

/// A whole character: a step of so many bytes could start the shown text inside one.
std::string_view withoutFirstCharacter(std::string_view text) {
    // A two-byte character takes two rounds: the first drops its lead byte and finds a
    // continuation byte in front, the second drops that one too.
    do {
        text.remove_prefix(1);
    } while (!text.empty() && isContinuationByte(text.front()));
    return text;
}

}  // namespace

bool JXTextField::init(int width, int height, int fontSize) {
    // The box has no width: the text never wraps, and is measured against the field's.
    if (!TextField::init("", "Arial", static_cast<float>(fontSize), {0, height}, HAlign::Left,
                         VAlign::Center)) {
        return false;
    }
    m_size = {width, height};
    setAnchorPoint(anchors::kBottomLeft);
    setColor(colors::kBlack);
    setTouchEnabled(true);
    setKeyboardEnabled(true);
    return true;
}

void JXTextField::SetText(std::string_view text) {
    m_text = text;
    _reSetText();
}

void JXTextField::setDefaultText(std::string_view hint) {
    // The copy is made before the assignment because closeInputMethod passes in m_hint itself.
    m_hint = std::string(hint);
    SetText(m_hint);
    setColor(m_hintColor);
}

void JXTextField::SetInputTextColor(Rgb color) {
    m_inputColor = color;
    setColor(color);
}

void JXTextField::SetDefaultTextColor(Rgb color) {
    m_hintColor = color;
    setColor(color);
}

void JXTextField::SetCursorColor(Rgb color) {
    if (m_cursor) m_cursor->setColor(color);
}

int JXTextField::Utf82Unicode(std::span<char16_t> out, std::string_view text) {
    // No character yields more units than it has bytes, so this one check covers every write
    // below. Characters above 0xFFFF are left out of the result and of the count.
    if (out.size() < text.size()) return -1;
    size_t count = 0;
    for (const char32_t character : utf8::decode(text)) {
        if (character <= 0xFFFF) out[count++] = static_cast<char16_t>(character);
    }
    return static_cast<int>(count);
}

bool JXTextField::isInside(const Touch& touch) const {
    // With a height of 40 the area reaches from -5 to 45.
    const Rect area{0, -kTouchSlack, m_size.width, m_size.height + 2 * kTouchSlack};
    return area.contains(toLocal(touch.location));
}

bool JXTextField::onTouchBegan(const Touch& touch) {
    if (!isVisibleInTree() || !m_editable) return false;
    if (!isInside(touch)) {
        closeInputMethod();
        return false;
    }
    // The hint makes way for typing. With digits only it stays as a starting value, and new digits
    // are added to it.
    if (m_text == m_hint) {
        setColor(m_inputColor);
        if (!m_digitsOnly) SetText("");
    }
    return true;
}

void JXTextField::onTouchEnded(const Touch& touch) {
    if (isInside(touch)) {
        attachWithIME();
    } else {
        closeInputMethod();
    }
}

void JXTextField::onKeyReleased(Key key) {
    if (key == Key::Backspace && isAttachedWithIME()) deleteBackward();
}

void JXTextField::closeInputMethod() {
    if (isAttachedWithIME()) detachWithIME();
    // An empty text would no longer equal the hint, so the hint and its colour are put back.
    if (m_text.empty()) setDefaultText(m_hint);
}

bool JXTextField::onTextFieldAttachWithIME() {
    if (m_cursor) m_cursor->setVisible(true);
    placeCursor();
    return true;
}

bool JXTextField::onTextFieldDetachWithIME() {
    if (m_cursor) m_cursor->setVisible(false);
    return true;
}

bool JXTextField::onTextFieldInsertText(std::string_view typed) {
    std::string piece(typed);
    const bool hasReturn = std::erase(piece, '\n') > 0;
    const bool hasDigit = piece.find_first_of("0123456789") != std::string::npos;

    if (!m_digitsOnly && m_text == m_hint) m_text.clear();
    if (!m_digitsOnly || hasDigit) append(piece);
    _reSetText();
    if (hasReturn) closeInputMethod();  // also with the text at its longest
    return true;
}

bool JXTextField::isFull() const {
    // One unit per byte is always enough room, so the conversion cannot return -1, which the cast
    // would turn into a huge length.
    std::vector<char16_t> units(m_text.size());
    return static_cast<uint32_t>(Utf82Unicode(units, m_text)) >= m_maxLength;
}

void JXTextField::append(std::string_view piece) {
    if (isFull()) return;
    for (const char byte : piece) {
        m_text += byte;
        // Drops leading zeros: "007" is cleared twice and ends as "7", while "10" stays whole.
        if (m_digitsOnly && m_text == "0") m_text.clear();
    }
}

bool JXTextField::onTextFieldDeleteBackward(size_t byteCount) {
    // The bound keeps the subtraction from wrapping below zero when more bytes are to go than
    // there are.
    m_text.resize(m_text.size() - std::min(byteCount, m_text.size()));
    _reSetText();
    return true;
}

void JXTextField::_reSetText() {
    std::string_view tail = m_text;
    setString(tail);
    // The width is known only once a string is set, so each shorter tail is set and measured in
    // turn. m_text itself stays whole.
    while (!tail.empty() && getTextSize().width > m_size.width) {
        tail = withoutFirstCharacter(tail);
        setString(tail);
    }
    placeCursor();
}

void JXTextField::placeCursor() {
    if (m_cursor && m_editable) m_cursor->setPositionX(kCursorMargin + getTextSize().width);
}

void JXTextField::keyboardWillShow(const KeyboardNotice& notice) {
    logInfo("================IMEKeyboardNotificationInfo===========1");
    // The height of the keyboard's top edge above the field's bottom edge. At 400 and 150 it is
    // 250, and the field rises by 260.
    const float covered = notice.endRect.maxY() - toWorld({}).y;
    if (covered <= 0) return;
    // Only the first notice stores the position; a later one may find the field already raised.
    if (!m_positionBeforeKeyboard) m_positionBeforeKeyboard = getPosition();
    run(act::moveBy(notice.duration, {0, covered + kGapAboveKeyboard}));
}

void JXTextField::keyboardWillHide(const KeyboardNotice& notice) {
    logInfo("================IMEKeyboardNotificationInfo===========2");
    if (!m_positionBeforeKeyboard) return;
    // A rise still under way would otherwise go on moving the field during its return.
    stopAllActions();
    run(act::moveTo(notice.duration, *m_positionBeforeKeyboard));
}
