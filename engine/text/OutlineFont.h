#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/graphics/Image.h"
#include "engine/text/Font.h"

struct _TTF_Font;

namespace engine {

/// An outline typeface at one size.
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
    bool m_libraryStarted = false;
    _TTF_Font* m_face = nullptr;
    mutable std::unordered_map<char32_t, float> m_advances;
};

}  // namespace engine
