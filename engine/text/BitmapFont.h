#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/graphics/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// Glyphs cut from a picture; `BitmapLabel` tells the file's format.
class BitmapFont : public Creatable<BitmapFont, Font> {
public:
    struct Glyph {
        Rect area;
        Vec2 offset;  ///< right from the pen and down from the top of the line
        float advance = 0;
    };

    /// Null, with one log line, when the font is missing or corrupt.
    static const BitmapFont* load(std::string_view file);
    /// Lets go of the fonts loaded so far.
    static void clearCache();

    bool init(std::string_view file);

    float getLineHeight() const override { return m_lineHeight; }
    float getAdvance(char32_t character) const override { return getGlyph(character).advance; }
    /// Empty for a character that the font lacks.
    Glyph getGlyph(char32_t character) const;
    Texture* getPicture() const { return m_picture; }

private:
    Handle<Texture> m_picture;
    float m_lineHeight = 0;
    std::unordered_map<char32_t, Glyph> m_glyphs;
};

}  // namespace engine
