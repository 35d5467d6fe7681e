#pragma once

#include "ui/widgets/CJXLayer.h"
#include "ui/widgets/JXTextField.h"

/// A one-line text entry with a blinking cursor, placed by its bottom-left corner. JXTextField describes
/// the editing.
class JXEditBox : public Creatable<JXEditBox, CJXLayer> {
public:
    /// A font size of 0 is chosen to suit the height.
    bool init(int width, int height, int textX, int textY, int fontSize);

    /// The hint while nothing is typed.
    const std::string& GetText() const { return m_field->GetText(); }
    void SetText(std::string_view text) { m_field->SetText(text); }
    /// Call it after scaling the box: it keeps the text from being squeezed along.
    void setDefaultText(std::string_view hint);
    void setInputMaxLength(uint32_t characters) { m_field->setInputMaxLength(characters); }
    void SetEditEnable(bool enabled) { m_field->SetEditEnable(enabled); }
    void setOnlyNum(bool digitsOnly) { m_field->setOnlyNum(digitsOnly); }

    void SetInputTextColor(Rgb color) { m_field->SetInputTextColor(color); }
    void SetDefaultTextColor(Rgb color) { m_field->SetDefaultTextColor(color); }
    void SetCursorColor(Rgb color) { m_field->SetCursorColor(color); }
    Rgb GetColor() const { return m_field->getColor(); }
    void SetColor(Rgb color) { m_field->setColor(color); }

    /// Stretches a picture file behind the text.
    void SetBackground(std::string_view file);
    /// Starts over with a field of that size, which keeps only the text and its colour.
    void ReSetSize(Size size);

    /// Shows or hides the text and the background; the box's own flag stays.
    void setVisible(bool visible) override;
    /// The field listens for itself.
    bool onTouchBegan(const Touch&) override { return false; }

private:
    void addField(Size size, int fontSize, Vec2 position);

    JXTextField* m_field = nullptr;
    ColorLayer* m_cursor = nullptr;
    NineSlice* m_background = nullptr;
    Vec2 m_textOffset;
};
