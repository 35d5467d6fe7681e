#pragma once

#include <cstdint>
#include <string_view>

/// A font style fixes both a font and a size. The ids run in families: consecutive ids of one font with
/// rising sizes. The names give family and size; every id of a family is valid, named or not.
enum class E_Font_Style : uint16_t {
    // The outline font with a drop shadow. It has every character, so it suits what players typed.
    // It is drawn 1.2 times as large as named.
    Outline18 = 2,
    Outline20 = 3,
    Outline22 = 4,
    Outline24 = 5,
    Outline25 = 6,
    Outline26 = 7,
    Outline28 = 8,
    Outline30 = 9,
    Outline32 = 10,
    Outline34 = 11,
    Outline36 = 12,
    Outline38 = 13,
    Outline40 = 14,
    Outline42 = 15,
    Outline160 = 16,

    // The bitmap font of nearly all texts.
    Text18 = 34,
    Text20 = 35,
    Text21 = 36,
    Text22 = 37,
    Text23 = 38,
    Text24 = 39,
    Text25 = 40,
    Text26 = 41,
    Text28 = 42,
    Text30 = 43,
    Text32 = 44,
    Text34 = 45,
    Text36 = 46,
    Text38 = 47,
    Text40 = 48,
    Text42 = 49,

    // Counts, prices and times.
    Number18 = 51,
    Number20 = 52,
    Number22 = 53,
    Number23 = 54,
    Number24 = 55,
    Number25 = 56,
    Number26 = 57,
    Number28 = 58,
    Number30 = 59,
    Number32 = 60,
    Number34 = 61,
    Number36 = 62,
    Number38 = 63,
    Number40 = 64,
    Number42 = 65,

    // Hero names on title bars.
    Title24 = 71,
    Title26 = 73,
    Title28 = 74,

    Banner42 = 97,
    Display48 = 98,

    // Digits in the colour of each attack type. A style without a size in its name has size 1: its
    // user calls setFontSize.
    Type0 = 99,
    Type1 = 116,
    Type2 = 133,
    Type3 = 150,
    Type4 = 167,
    Type5 = 184,
    Type6 = 201,
    Type7 = 218,
    Type8 = 235,
    Type2Size26 = 141,

    Combo42 = 268,
};
using FontStyle = E_Font_Style;

/// What a style id stands for.
struct FontSpec {
    std::string_view file;  ///< a typeface name or the path of a bitmap font; empty for an unknown id
    float size = 0;         ///< in design points
    float cellSize = 0;     ///< the native glyph height of a bitmap font
    bool outline = false;
};

inline constexpr std::string_view kOutlineTypeface = "ArialRoundedMTBold";

FontSpec fontSpecOf(E_Font_Style style);
