#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/Image.h"
#include "engine/text/Font.h"

struct _TTF_Font;

namespace engine {

/// An outline typeface at one size. A character that the typeface lacks is drawn in the default one, so that
/// a face made for the game's own texts still shows whatever a player typed.
class OutlineFont : public Creatable<OutlineFont, Font> {
public:
    /// Null, with one log line, when the font is missing or corrupt.
    static const OutlineFont* load(std::string_view typeface, float size);
    /// Lets go of the fonts loaded so far.
    static void clearCache();

    bool init(const std::string& path, int pixelSize);

    float getLineHeight() const override;
    float getAdvance(char32_t character) const override;
    /// One line in white.
    Image rasterise(std::u32string_view line) const;

protected:
    ~OutlineFont() override;

private:
    /// The default face when only it has the character, else this one.
    _TTF_Font* faceFor(char32_t character) const;
    Image rasteriseRuns(std::u32string_view line) const;

    bool m_libraryStarted = false;
    _TTF_Font* m_face = nullptr;
    int m_pixelSize = 0;
    bool m_isDefault = false;
    mutable Handle<const OutlineFont> m_fallback;  ///< loaded when first needed
    mutable std::unordered_map<char32_t, float> m_advances;
};

}  // namespace engine
