#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace packer {

/// A point in font units, y up from the baseline.
struct FontPoint {
    int x = 0;
    int y = 0;
};

/// One character's outlines, made only of straight lines. Outer lines run clockwise and holes the other way.
struct OutlineGlyph {
    char32_t character = 0;
    int advance = 0;
    std::vector<std::vector<FontPoint>> contours;
};

struct TypefaceMetrics {
    std::string family;
    int unitsPerEm = 1024;
    int ascender = 0;   ///< above the baseline
    int descender = 0;  ///< below it, as a negative number
};

/// The bytes of a TrueType file with these glyphs, in order of their characters, after an empty one for
/// characters that it lacks.
std::string writeTrueType(const TypefaceMetrics& metrics, std::span<const OutlineGlyph> glyphs);

}  // namespace packer
