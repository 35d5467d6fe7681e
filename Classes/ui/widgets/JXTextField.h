#pragma once

#include <span>
#include <string>

#include "engine/widgets/TextField.h"
#include "framework/Prelude.h"

/// The editing core of JXEditBox: one line that keeps the whole entered text and shows the longest tail of
/// it that fits. While nothing is entered, the hint stands in as the text itself.
class JXTextField : public Creatable<JXTextField, TextField> {
public:
    bool init(int width, int height, int fontSize);

    /// The hint while nothing is typed; the name entry sends its proposal that way.
    const std::string& GetText() const { return m_text; }
    void SetText(std::string_view text);
    void setDefaultText(std::string_view hint);
    void SetInputTextColor(Rgb color);
    void SetDefaultTextColor(Rgb color);
    /// In characters. It is checked before each typed piece, so a pasted one may overshoot.
    void setInputMaxLength(uint32_t length) { m_maxLength = length; }
    void SetEditEnable(bool enabled) { m_editable = enabled; }
    void setOnlyNum(bool digitsOnly) { m_digitsOnly = digitsOnly; }

    /// The bar that the field shows and moves while it is edited; a sibling of the field.
    void setCursorSprite(Node* cursor) { m_cursor = cursor; }
    void SetCursorColor(Rgb color);

    /// Converts the characters of up to three bytes, and returns their number; -1 when `out` has less room
    /// than the text has bytes.
    static int Utf82Unicode(std::span<char16_t> out, std::string_view text);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onKeyReleased(Key key) override;
    void keyboardWillShow(const KeyboardNotice& notice) override;
    void keyboardWillHide(const KeyboardNotice& notice) override;

protected:
    bool onTextFieldAttachWithIME() override;
    bool onTextFieldDetachWithIME() override;
    bool onTextFieldInsertText(std::string_view typed) override;
    bool onTextFieldDeleteBackward(size_t byteCount) override;

private:
    bool isInside(const Touch& touch) const;
    bool isFull() const;
    void append(std::string_view piece);
    void closeInputMethod();
    void _reSetText();
    void placeCursor();

    std::string m_text;
    std::string m_hint;
    Rgb m_inputColor = colors::kWhite;
    Rgb m_hintColor = colors::kWhite;
    Size m_size;
    uint32_t m_maxLength = 512;
    bool m_editable = true;
    bool m_digitsOnly = false;
    WeakHandle<Node> m_cursor;
    std::optional<Vec2> m_positionBeforeKeyboard;
};
