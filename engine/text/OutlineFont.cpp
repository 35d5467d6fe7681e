#include "engine/text/OutlineFont.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Lasting.h"
#include "engine/core/Utf8.h"
#include "engine/graphics/Surface.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

constexpr std::string_view kDefaultTypeface = "fonts/default.ttf";

// By full path and size, so that a changed search path counts at once. A corrupt font stays as null, and
// so is reported once.
struct LoadedOutlineFonts : std::map<std::pair<std::string, int>, Handle<OutlineFont>> {};

}  // namespace

void OutlineFont::clearCache() {
    lasting<LoadedOutlineFonts>() = {};
}

const OutlineFont* OutlineFont::load(std::string_view typeface, float size) {
    const int pixelSize = std::max(static_cast<int>(std::lround(size)), 1);
    const OutlineFont* font = nullptr;
    // A file that failed before has been told of.
    const auto open = [&](const std::string& path) {
        const auto [entry, isNew] = lasting<LoadedOutlineFonts>().try_emplace({path, pixelSize});
        if (isNew) entry->second = create(path, pixelSize);
        font = entry->second;
        return font != nullptr || !isNew;
    };

    const std::string wanted = "fonts/" + std::string(typeface) + ".ttf";
    if (!Files::resolveAccepted(wanted, open).empty()) return font;
    // The label still shows, in the default face, but not as the screen was meant to look.
    logMissingContent(wanted);
    if (!Files::resolveAccepted(kDefaultTypeface, open).empty()) return font;
    logMissingContent(kDefaultTypeface);
    return nullptr;
}

bool OutlineFont::init(const std::string& path, int pixelSize) {
    m_pixelSize = pixelSize;
    m_isDefault = path == Files::resolve(kDefaultTypeface);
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

OutlineFont::~OutlineFont() {
    if (m_face) TTF_CloseFont(m_face);
    if (m_libraryStarted) TTF_Quit();
}

float OutlineFont::getLineHeight() const {
    return static_cast<float>(TTF_FontHeight(m_face));
}

_TTF_Font* OutlineFont::faceFor(char32_t character) const {
    if (TTF_GlyphIsProvided32(m_face, character) != 0 || m_isDefault) return m_face;
    if (!m_fallback) m_fallback = load("default", static_cast<float>(m_pixelSize));
    if (m_fallback && TTF_GlyphIsProvided32(m_fallback->m_face, character) != 0) return m_fallback->m_face;
    return m_face;
}

float OutlineFont::getAdvance(char32_t character) const {
    const auto [entry, isNew] = m_advances.try_emplace(character);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(faceFor(character), character, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = static_cast<float>(advance);
    }
    return entry->second;
}

namespace {

constexpr SDL_Color kWhite{255, 255, 255, kOpaque};

Image render(_TTF_Font* face, std::u32string_view text) {
    return takeSurface(TTF_RenderUTF8_Blended(face, utf8::encode(text).c_str(), kWhite));
}

}  // namespace

Image OutlineFont::rasterise(std::u32string_view line) const {
    const bool oneFace =
        std::ranges::all_of(line, [&](char32_t character) { return faceFor(character) == m_face; });
    return oneFace ? render(m_face, line) : rasteriseRuns(line);
}

/// Each run of characters of one face in turn, placed by the advances that the layout measured, on this
/// face's baseline.
Image OutlineFont::rasteriseRuns(std::u32string_view line) const {
    float width = 0;
    for (const char32_t character : line) width += getAdvance(character);
    Image result = Image::filled(static_cast<int>(std::ceil(width)) + 1, TTF_FontHeight(m_face), {});
    float penX = 0;
    for (size_t start = 0; start < line.size();) {
        _TTF_Font* face = faceFor(line[start]);
        size_t end = start + 1;
        while (end < line.size() && faceFor(line[end]) == face) ++end;
        const Image run = render(face, line.substr(start, end - start));
        const int left = static_cast<int>(std::lround(penX));
        const int top = TTF_FontAscent(m_face) - TTF_FontAscent(face);
        for (int row = 0; row < run.height; ++row) {
            for (int column = 0; column < run.width; ++column) {
                const int x = left + column;
                const int y = top + row;
                if (x < 0 || y < 0 || x >= result.width || y >= result.height) continue;
                Rgba& pixel = result.pixels[static_cast<size_t>(y * result.width + x)];
                pixel = std::max(pixel, run.at(column, row), [](Rgba a, Rgba b) { return a.a < b.a; });
            }
        }
        for (size_t index = start; index < end; ++index) penX += getAdvance(line[index]);
        start = end;
    }
    return result;
}

}  // namespace engine
