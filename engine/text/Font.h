#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/Texture.h"

struct _TTF_Font;

namespace engine {

/// What laying out a text needs to know of a font. Fonts are loaded once and shared by the labels.
class Font : public Counted {
public:
    virtual float getLineHeight() const = 0;
    virtual float getAdvance(char32_t character) const = 0;

    static void clearCache();
};

/// An outline typeface at one size.
class OutlineFont : public Creatable<OutlineFont, Font> {
public:
    /// Null, with one log line, when the font is missing or corrupt.
    static const OutlineFont* load(std::string_view typeface, float size);

    bool init(const std::string& path, int pixelSize);

    float getLineHeight() const override;
    float getAdvance(char32_t character) const override;
    /// One line in white.
    Image rasterise(std::u32string_view line) const;

protected:
    ~OutlineFont() override;

private:
    bool m_libraryStarted = false;
    _TTF_Font* m_face = nullptr;
    mutable std::unordered_map<char32_t, float> m_advances;
};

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
