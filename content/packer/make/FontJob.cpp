/*
 * Makes a bitmap font: a text that describes the glyphs, and the picture that holds them. fontJob
 * reads the options and settles the set of characters at once; packFont, which the job runs later,
 * shapes the letters, lets Atlas place them and paints them.
 */
#include <glib.h>

#include <cmath>
#include <set>

#include "content/packer/make/Atlas.h"
#include "content/packer/make/Job.h"
#include "content/packer/paint/Lettering.h"
#include "content/packer/source/Text.h"

namespace packer {
namespace {

/// The share of the cell that the type's em square takes; the rest is for the outline.
constexpr double kTypeShare = 0.86;

struct Font {
    double cell;
    Lettering::Look look;
    std::set<char32_t> characters;
};

void addCharacters(std::set<char32_t>& characters, const std::string& text) {
    for (const char* at = text.c_str(); *at != '\0'; at = g_utf8_next_char(at)) {
        // Keeps only what lies above `~`, since fontCharacters puts in printable ASCII itself.
        // Line breaks in the texts are dropped here too.
        if (const gunichar character = g_utf8_get_char(at); character > '~') characters.insert(character);
    }
}

Font readFont(Phrase phrase, const std::string& textCharacters) {
    Font font{.cell = phrase.number("cell", 32, 8, 128)};
    std::vector<Colour> face = phrase.colours();
    if (face.empty()) face = {kWhite};
    // Read ahead of the look because the drop is derived from it as well.
    const double outlineWidth = phrase.number("edge", font.cell * 0.06, 0, 16);
    font.look = {.top = face.front(),
                 .bottom = face.back(),
                 .outline = colour(phrase.option("outline").value_or("ink")),
                 .outlineWidth = outlineWidth,
                 .weight = phrase.number("weight", font.cell * 0.03, 0, 16),
                 .drop = outlineWidth / 2};
    font.characters = fontCharacters(phrase, textCharacters);
    phrase.finish();
    return font;
}

std::vector<std::string> packFont(const Font& font, const std::string& pictureFile) {
    const Lettering::Look& look = font.look;
    // Room on all sides for outline and weight. With a cell of 32 and the default widths it is
    // ceil(1.92 + 0.96 + 1) = 4, which makes the pieces 32 + 2 * 4 = 40 high.
    const double margin = std::ceil(look.outlineWidth + look.weight + 1);
    std::vector<std::pair<char32_t, Lettering>> glyphs;
    std::vector<Extent> sizes;
    for (const char32_t character : font.characters) {
        if (!Lettering::canDraw(toUtf8(character))) continue;  // such as an emoji in a comment
        const Lettering& glyph =
            glyphs.emplace_back(character, Lettering(toUtf8(character), font.cell * kTypeShare)).second;
        // Grows in step with glyphs, after the skip above, so one index serves a glyph, its size
        // and its place.
        sizes.push_back({static_cast<int>(std::ceil(glyph.width() + 2 * margin)),
                         static_cast<int>(font.cell + 2 * margin)});
    }

    const Atlas atlas(sizes);
    Canvas canvas(atlas.size);
    std::string description = "picture " + pictureFile + "\nline-height " + toText(font.cell) + '\n';
    for (size_t index = 0; index < glyphs.size(); ++index) {
        const auto& [character, glyph] = glyphs[index];
        const Box place = atlas.places[index];
        const Point corner{place.x + margin, place.centre().y - glyph.height() / 2 - look.drop};
        canvas.within(rectangle(place), [&] { glyph.paint(canvas, corner, look); });
        // Leaves out the margins and most of the outline, so neighbouring pieces overlap: a letter
        // 15 wide in a cell of 32 advances by round(15 + 0.96 + 0.48) = 16, though its piece is 23
        // wide.
        const double advance = std::round(glyph.width() + look.weight + look.outlineWidth / 4);
        description += "glyph " + std::to_string(character) + ' ' + toText(place) + ' ' + toText(-margin) +
                       ' ' + toText(-margin) + ' ' + toText(advance) + '\n';
    }
    return {description, canvas.toPng()};
}

}  // namespace

std::set<char32_t> fontCharacters(Phrase& phrase, const std::string& textCharacters) {
    std::set<char32_t> characters;
    for (char32_t character = ' '; character <= '~'; ++character) characters.insert(character);
    addCharacters(characters, phrase.caption());
    if (phrase.flag("texts")) addCharacters(characters, textCharacters);
    return characters;
}

std::string toUtf8(char32_t character) {
    char bytes[6];
    // g_unichar_to_utf8 writes at most six bytes and no closing zero, so its result has to give
    // the length.
    return {bytes, static_cast<size_t>(g_unichar_to_utf8(character, bytes))};
}

Job fontJob(const Entry& entry, const std::string& textCharacters) {
    const Font font = readFont(singlePhrase(entry.description), textCharacters);
    const std::string picture = stemOf(entry.name) + ".png";
    std::string recipe = entry.description;
    // The texts can change while the description stays the same, so the characters themselves
    // belong to the recipe.
    for (const char32_t character : font.characters) recipe += toUtf8(character);
    return {entry.place, {entry.name, picture}, recipe, [=] { return packFont(font, fileNameOf(picture)); }};
}

}  // namespace packer
