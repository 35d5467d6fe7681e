/*
 * Reads a font description into a table of glyphs and loads the picture they are cut from. load()
 * resolves the name to a path and creates the font only if the store has no entry for that path;
 * the store holds a handle to each font until clearCache(). Layout and drawing both look
 * characters up through getGlyph().
 */
#include "engine/text/BitmapFont.h"

#include <map>
#include <string>

#include "engine/core/Lasting.h"
#include "engine/graphics/AtlasFile.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

// By full path, so that a changed search path counts at once. A corrupt font stays as null, and so is
// reported once.
struct LoadedBitmapFonts : std::map<std::string, Handle<BitmapFont>> {};

}  // namespace

void BitmapFont::clearCache() {
    lasting<LoadedBitmapFonts>() = {};
}

const BitmapFont* BitmapFont::load(std::string_view file) {
    const std::string path = Files::resolve(file);
    if (path.empty()) {
        logMissingContent(file);
        return nullptr;
    }
    const auto [entry, isNew] = lasting<LoadedBitmapFonts>().try_emplace(path);
    if (isNew) entry->second = create(file);
    return entry->second;
}

bool BitmapFont::init(std::string_view file) {
    const std::string picture = readAtlasFile(
        file,
        [this](AtlasLine& line) {
            if (line.keyword() == "line-height") {
                m_lineHeight = static_cast<float>(line.number());
            } else if (line.keyword() == "glyph") {
                const auto character = static_cast<char32_t>(line.number());
                // Braced lists are evaluated left to right, so the numbers are taken in the file's
                // order: area, offset, advance. A repeated code point overwrites the earlier
                // glyph.
                m_glyphs[character] = {
                    line.area(), {line.number(), line.number()}, static_cast<float>(line.number())};
            } else {
                line.spoil();
            }
        },
        [this] {
            m_glyphs.clear();
            m_lineHeight = 0;
        });
    if (!picture.empty()) m_picture = TextureCache::load(picture);
    return m_picture != nullptr;
}

BitmapFont::Glyph BitmapFont::getGlyph(char32_t character) const {
    const auto found = m_glyphs.find(character);
    // The empty glyph has an advance of 0, so a lacking character takes no width.
    return found == m_glyphs.end() ? Glyph{} : found->second;
}

}  // namespace engine
