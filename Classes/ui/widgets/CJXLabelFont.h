#pragma once

#include <string>

#include "framework/Prelude.h"
#include "ui/widgets/Caption.h"
#include "ui/widgets/FontStyle.h"

class CJXLabelTTF;

/// A text in one of the numbered font styles. Colour, opacity, anchor and scale act on the text inside, so
/// they leave the label's children alone.
class CJXLabelFont : public Creatable<CJXLabelFont, Node> {
public:
    /// Centred on the label's position. A style outside the table shows nothing.
    bool init(FontStyle style, const Caption& text);
    /// In a box that is centred on the position. A bitmap font wraps at the box's width times its scale,
    /// for which the screens' boxes allow.
    bool init(FontStyle style, const Caption& text, Size dimensions, HAlign horizontal);
    bool init(FontStyle style, const Caption& text, Size dimensions, HAlign horizontal, VAlign vertical);

    void setString(const Caption& text);
    const std::string& getString() const { return m_text; }
    /// A bitmap text is fitted again to its widest width at the new size.
    void setFontSize(float size);
    /// A bitmap text that is wider shrinks to fit. Zero or less switches that off.
    void setAdaptiveWidth(float width);
    float getAdaptiveWidth() const { return m_adaptiveWidth; }
    /// Before scaling.
    Size getLabelContentSize() const;
    /// As drawn: after the font's scale, any shrinking to fit and the scale set on the label.
    Size getShownSize() const;
    /// The size at which the text is drawn: the style's, after any shrinking to fit and the scale set on
    /// the label (its height's).
    float getDrawnFontSize() const;
    /// The text's box in the label's own space, as drawn: the box that it was given, or else the text.
    Rect getShownBox() const;

    /// Kept, and multiplies whatever shrinking makes the text fit, so a new text or size leaves it as it was.
    void setScale(float scale) override;
    void setScaleX(float scale) override;
    void setScaleY(float scale) override;
    Vec2 givenScale() const override { return m_extraScale; }
    void setAnchorPoint(Vec2 anchor) override { m_inner->setAnchorPoint(anchor); }
    void setOpacity(uint8_t opacity) override { m_inner->setOpacity(opacity); }
    uint8_t getOpacity() const override { return m_inner->getOpacity(); }
    void setColor(Rgb color) override { m_inner->setColor(color); }
    Rgb getColor() const override { return m_inner->getColor(); }
    void saveColor() { m_savedColor = getColor(); }
    void restoreColor() { setColor(m_savedColor); }

    /// The characters of a bitmap text as sprites; an outline text has none.
    int getBMFontChildNum() const { return m_bitmap ? m_bitmap->getGlyphCount() : 0; }
    Sprite* getChildOfBMFont(int index) { return m_bitmap ? m_bitmap->getGlyph(index) : nullptr; }

    /// Runs on the text inside, whose own scale is the font size over the cell size.
    void runChildAction(const Action& action) { m_inner->run(action); }
    void stopChildAction() { m_inner->stopAllActions(); }

    FontStyle getStyle() const { return m_style; }
    float getFontSize() const { return m_fontSize; }
    /// Style, drawn size and the text table's entry, for a dump of the scene.
    std::string getTraits() const override;

private:
    float fontScale() const { return m_fontSize / m_cellSize; }
    void scaleBitmap();
    /// Starts again from the font's scale and shrinks as far as the widest width needs.
    void Adaptive();

    // One of the two is set, and is also the inner node. Both are kept, since an action may remove them.
    Handle<CJXLabelTTF> m_outline;
    Handle<BitmapLabel> m_bitmap;
    Node* m_inner = nullptr;

    std::string m_text;
    TextId m_textId = TextId::None;
    FontStyle m_style{};
    float m_fontSize = 0;
    float m_cellSize = 32;
    float m_adaptiveWidth = -1;
    float m_fitScale = 1;  ///< the font's scale, less any shrinking to fit
    Vec2 m_extraScale{1, 1};
    Rgb m_savedColor = colors::kWhite;
};
