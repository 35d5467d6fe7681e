/*
 * Opens outline faces through SDL_ttf, reads bitmap fonts from their descriptions, and measures
 * characters for the layout. Each load() resolves a name to a full path, looks that up in a shared
 * store and creates the font only at the first request. The store holds a handle to each font, and
 * clearCache() drops both kinds at once, so whoever keeps a font beyond that needs a handle too,
 * as Label has.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>

#include "engine/core/Lasting.h"
#include "engine/core/Utf8.h"
#include "engine/graphics/AtlasFile.h"
#include "engine/graphics/Surface.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultTypeface = "fonts/default.ttf";

// By full path, so that a changed search path counts at once. A corrupt font stays as null, and so is
// reported once.
struct LoadedFonts {
    std::map<std::pair<std::string, int>, Handle<OutlineFont>> outline;
    std::map<std::string, Handle<BitmapFont>> bitmap;
};

}  // namespace

void Font::clearCache() {
    lasting<LoadedFonts>() = {};
}

const OutlineFont* OutlineFont::load(std::string_view typeface, float size) {
    std::string path = Files::resolve("fonts/" + std::string(typeface) + ".ttf");
    // An unknown typeface falls back to the default without a log line; only a missing default is
    // reported.
    if (path.empty()) path = Files::resolve(kDefaultTypeface);
    if (path.empty()) {
        logMissingContent(kDefaultTypeface);
        return nullptr;
    }

    // Rounded to whole pixels and at least 1, so 23.6 and 24.2 share one entry and 0.3 opens at 1.
    const int pixelSize = std::max(static_cast<int>(std::lround(size)), 1);
    const auto [entry, isNew] = lasting<LoadedFonts>().outline.try_emplace({path, pixelSize});
    if (isNew) entry->second = create(path, pixelSize);
    return entry->second;
}

bool OutlineFont::init(const std::string& path, int pixelSize) {
    // The library counts its users.
    m_libraryStarted = TTF_Init() == 0;
    m_face = TTF_OpenFont(path.c_str(), pixelSize);
    if (!m_face) {
        logError("corrupt font: %s (%s)", path.c_str(), TTF_GetError());
        return false;
    }
    // A line is measured by adding up its advances.
    TTF_SetFontKerning(m_face, 0);
    return true;
}

// Either member may be unset after a failed init(), hence both tests. The face must be closed
// before the library quits.
OutlineFont::~OutlineFont() {
    if (m_face) TTF_CloseFont(m_face);
    if (m_libraryStarted) TTF_Quit();
}

float OutlineFont::getLineHeight() const {
    return static_cast<float>(TTF_FontHeight(m_face));
}

float OutlineFont::getAdvance(char32_t character) const {
    // Measured once per character and kept; the advance stays 0 if the library sets none.
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(m_face, character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance);
    }
    return entry->second;
}

Image OutlineFont::rasterise(std::u32string_view line) const {
    constexpr SDL_Color kWhite{255, 255, 255, kOpaque};
    return takeSurface(TTF_RenderUTF8_Blended(m_face, utf8::encode(line).c_str(), kWhite));
}

const BitmapFont* BitmapFont::load(std::string_view file) {
    const std::string path = Files::resolve(file);
    if (path.empty()) {
        logMissingContent(file);
        return nullptr;
    }
    const auto [entry, isNew] = lasting<LoadedFonts>().bitmap.try_emplace(path);
    if (isNew) entry->second = create(file);
    return entry->second;
}

bool BitmapFont::init(std::string_view file) {
    const std::string picture = readAtlasFile(file, [this](AtlasLine& line) {
        if (line.keyword() == "line-height") {
            m_lineHeight = static_cast<float>(line.number());
        } else if (line.keyword() == "glyph") {
            const auto character = static_cast<char32_t>(line.number());
            // The initialisers run left to right, so each number() call takes the next field of
            // the line.
            m_glyphs[character] = {
                line.area(), {line.number(), line.number()}, static_cast<float>(line.number())};
        } else {
            line.spoil();
        }
    });
    if (!picture.empty()) m_picture = TextureCache::load(picture);
    // A font without its picture fails, whatever glyphs were read.
    return m_picture != nullptr;
}

BitmapFont::Glyph BitmapFont::getGlyph(char32_t character) const {
    const auto found = m_glyphs.find(character);
    return found == m_glyphs.end() ? Glyph{} : found->second;
}

}  // namespace engine
