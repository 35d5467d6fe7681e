#include "engine/text/OutlineFont.h"

#include <SDL_ttf.h>

#include <algorithm>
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
    std::string path = Files::resolve("fonts/" + std::string(typeface) + ".ttf");
    if (path.empty()) path = Files::resolve(kDefaultTypeface);
    if (path.empty()) {
        logMissingContent(kDefaultTypeface);
        return nullptr;
    }

    const int pixelSize = std::max(static_cast<int>(std::lround(size)), 1);
    const auto [entry, isNew] = lasting<LoadedOutlineFonts>().try_emplace({path, pixelSize});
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

OutlineFont::~OutlineFont() {
    if (m_face) TTF_CloseFont(m_face);
    if (m_libraryStarted) TTF_Quit();
}

float OutlineFont::getLineHeight() const {
    return static_cast<float>(TTF_FontHeight(m_face));
}

float OutlineFont::getAdvance(char32_t character) const {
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

}  // namespace engine
