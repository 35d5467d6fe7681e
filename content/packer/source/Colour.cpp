/*
 * Turns colour words into red, green, blue and opacity from 0 to 1, and blends the results.
 * toColour works from the end of the word: it cuts the opacity, then the shade suffix, and looks
 * up what is left in the palette or as hex digits. It answers nullopt for anything else, so a
 * caller can try other meanings, while colour throws a Mistake.
 */
#include "content/packer/source/Colour.h"

#include <charconv>

#include "content/packer/source/Text.h"

namespace packer {
namespace {

struct Swatch {
    std::string_view name;
    unsigned rgb;
};

constexpr Swatch kPalette[]{
    {"red", 0xEE4B4B},   {"orange", 0xFF9430}, {"gold", 0xFFC531},  {"yellow", 0xFFE75E}, {"lime", 0xA5DD3F},
    {"green", 0x4CC552}, {"teal", 0x22BDA8},   {"cyan", 0x5FE0F5},  {"sky", 0x7CC8FF},    {"blue", 0x3A8EF0},
    {"navy", 0x2D3C7C},  {"purple", 0x9A5CE6}, {"plum", 0x5A3180},  {"pink", 0xFF7DB5},   {"brown", 0x9A5F33},
    {"sand", 0xE9C68A},  {"cream", 0xFFF2D4},  {"white", 0xFFFFFF}, {"silver", 0xC9D3E2}, {"grey", 0x8E95A8},
    {"slate", 0x4C5673}, {"ink", 0x211433},    {"black", 0x000000},

    {"fire", 0xF5603A},  {"water", 0x38A2F5},  {"wood", 0x58C447},  {"light", 0xFFD84A},  {"dark", 0x8A52D6},
};

std::optional<unsigned> toRgb(std::string_view word) {
    if (const Swatch* swatch = findNamed(kPalette, word)) return swatch->rgb;
    if (word.size() != 7 || word[0] != '#') return std::nullopt;
    unsigned rgb = 0;
    // from_chars stops at the first character that is no hex digit, so `#12345g` fails here. Six
    // digits cannot overflow.
    if (std::from_chars(word.begin() + 1, word.end(), rgb, 16).ptr != word.end()) return std::nullopt;
    return rgb;
}

bool removeSuffix(std::string_view& word, std::string_view suffix) {
    if (!word.ends_with(suffix)) return false;
    word.remove_suffix(suffix.size());
    return true;
}

}  // namespace

Colour Colour::mixed(const Colour& other, double share) const {
    return {red + (other.red - red) * share, green + (other.green - green) * share,
            blue + (other.blue - blue) * share, alpha};
}

Colour Colour::lighter(double share) const {
    return mixed({1, 1, 0.95}, share);
}

Colour Colour::darker(double share) const {
    // Warm colours pass through a red brown on their way to ink; straight there they would turn olive.
    const Colour shade = red > blue && red >= green ? Colour{0.27, 0.06, 0.05} : kInk;
    return mixed(shade, share);
}

std::optional<Colour> toColour(std::string_view word) {
    double percent = 100;
    if (const size_t slash = word.find('/'); slash != std::string_view::npos) {
        // A missing or malformed percentage becomes -1, which the range check below refuses, so
        // `red/` is no colour.
        percent = toNumber(word.substr(slash + 1)).value_or(-1);
        word = word.substr(0, slash);
    }
    // The hyphen belongs to the suffix, so the palette's own `dark` stays whole and `dark-light`
    // is a lighter `dark`.
    const bool light = removeSuffix(word, "-light");
    const bool dark = removeSuffix(word, "-dark");
    const auto rgb = toRgb(word);
    if (!rgb || percent < 0 || percent > 100) return std::nullopt;

    // For `orange`, 0xFF9430, the bytes are 255, 148 and 48, which give about 1, 0.58 and 0.19.
    const Colour plain{(*rgb >> 16) / 255.0, (*rgb >> 8 & 0xFF) / 255.0, (*rgb & 0xFF) / 255.0,
                       percent / 100};
    return light ? plain.lighter(0.45) : dark ? plain.darker(0.45) : plain;
}

Colour colour(std::string_view word) {
    if (const auto found = toColour(word)) return *found;
    throw Mistake("unknown colour " + quote(std::string(word)));
}

}  // namespace packer
