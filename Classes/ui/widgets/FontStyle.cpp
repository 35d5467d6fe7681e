/*
 * Turns a font style into a typeface file, size and cell size by searching a table of families.
 * Each family owns a run of consecutive ids from its firstId, one for each entry in its size list.
 */
#include "ui/widgets/FontStyle.h"

#include <array>
#include <span>

namespace {

// Applies to the outline typeface alone: a listed 30 comes out as 36.
constexpr float kOutlineEnlargement = 1.2f;

// An entry's index is part of the style's id, so inserting or reordering sizes changes what
// existing styles mean.
constexpr auto kOutlineSizes =
    std::to_array<uint8_t>({1, 18, 20, 22, 24, 25, 26, 28, 30, 32, 34, 36, 38, 40, 42, 160});
constexpr auto kTextSizes =
    std::to_array<uint8_t>({1, 18, 20, 21, 22, 23, 24, 25, 26, 28, 30, 32, 34, 36, 38, 40, 42});
constexpr auto kNumberSizes =
    std::to_array<uint8_t>({1, 18, 20, 22, 23, 24, 25, 26, 28, 30, 32, 34, 36, 38, 40, 42});
constexpr auto kDisplaySizes = std::to_array<uint8_t>({48});
constexpr auto kTypeSizes =
    std::to_array<uint8_t>({1, 8, 15, 18, 20, 22, 24, 25, 26, 28, 30, 32, 34, 36, 38, 40, 42});

struct FontFamily {
    uint16_t firstId;
    std::string_view file;
    std::span<const uint8_t> sizes;
    float cellSize;
};

// From 33 on the runs follow each other without a gap: 33 plus 17 sizes ends just before 50. A
// longer size list would overlap the next family, and the search takes the first match.
constexpr std::array kFamilies{
    FontFamily{1, kOutlineTypeface, kOutlineSizes, 34},
    FontFamily{33, "myfont/gamefont02.fnt", kTextSizes, 32},
    FontFamily{50, "myfont/gamefont_num.fnt", kNumberSizes, 32},
    FontFamily{66, "myfont/gamefont04.fnt", kNumberSizes, 32},
    FontFamily{82, "myfont/gamefont05.fnt", kNumberSizes, 60},
    FontFamily{98, "myfont/gamefont06.fnt", kDisplaySizes, 48},
    FontFamily{99, "myfont/TypeFont0.fnt", kTypeSizes, 64},
    FontFamily{116, "myfont/TypeFont1.fnt", kTypeSizes, 64},
    FontFamily{133, "myfont/TypeFont2.fnt", kTypeSizes, 64},
    FontFamily{150, "myfont/TypeFont3.fnt", kTypeSizes, 64},
    FontFamily{167, "myfont/TypeFont4.fnt", kTypeSizes, 64},
    FontFamily{184, "myfont/TypeFont5.fnt", kTypeSizes, 64},
    FontFamily{201, "myfont/TypeFont6.fnt", kTypeSizes, 64},
    FontFamily{218, "myfont/TypeFont7.fnt", kTypeSizes, 64},
    FontFamily{235, "myfont/TypeFont8.fnt", kTypeSizes, 64},
    FontFamily{252, "myfont/ColorNum.fnt", kTypeSizes, 64},
};

}  // namespace

FontSpec fontSpecOf(E_Font_Style style) {
    const size_t id = static_cast<size_t>(style);
    for (const FontFamily& family : kFamilies) {
        if (id < family.firstId || id >= family.firstId + family.sizes.size()) continue;
        const bool outline = family.file == kOutlineTypeface;
        // Id 35 falls in the family starting at 33, and index 2 of its sizes gives 20.
        const float size = family.sizes[id - family.firstId];
        return {family.file, outline ? size * kOutlineEnlargement : size, family.cellSize, outline};
    }
    // Reached by ids outside every run, such as 0 or 17 to 32.
    return {};
}
