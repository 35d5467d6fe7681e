#pragma once

#include <vector>

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace engine {

/// Text in a bitmap font, at the font's own size; scale the node for another. Characters that the font
/// lacks are left out. With a missing font the label is created but draws nothing. A font is a text file:
///
///     picture FILE              (beside the font)
///     line-height PIXELS
///     glyph CODE_POINT X Y WIDTH HEIGHT OFFSET_X OFFSET_Y ADVANCE
class BitmapLabel : public Creatable<BitmapLabel, Label> {
public:
    bool init(std::string_view text, std::string_view fontFile);

    /// How many characters the text has.
    int getGlyphCount() const { return static_cast<int>(m_glyphs.size()); }
    /// The character at `index` as a child sprite, to move or tint by itself; null beyond the text. The
    /// sprite goes when the text changes.
    Sprite* getGlyph(int index);

    /// Both reach the glyph sprites.
    void setColor(Rgb color) override;
    void setOpacity(uint8_t opacity) override;

protected:
    void onLaidOut() override;
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    struct PlacedGlyph {
        Rect area;  // in the font's picture
        Rect place;
        Handle<Sprite> sprite;  // draws the glyph once someone has asked for it
    };

    Texture* getPicture() const;

    std::vector<PlacedGlyph> m_glyphs;
};

}  // namespace engine
