#pragma once

#include <optional>
#include <string_view>

namespace packer {

/// Red, green, blue and opacity from 0 to 1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    /// `share` 0 is this colour and 1 the other; the opacity stays.
    Colour mixed(const Colour& other, double share) const;
    /// Towards a warm white, as if sunlit.
    Colour lighter(double share) const;
    /// Towards the palette's ink, which keeps shadows colourful.
    Colour darker(double share) const;
    Colour faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
    bool isPale() const { return 0.3 * red + 0.6 * green + 0.1 * blue > 0.82; }
};

inline constexpr Colour kWhite{1, 1, 1};
inline constexpr Colour kInk{0.13, 0.08, 0.2};

/// A palette name or `#rrggbb`, then optionally `-light` or `-dark`, then optionally `/PERCENT` of opacity.
std::optional<Colour> toColour(std::string_view word);

/// The same for a word that must be a colour.
Colour colour(std::string_view word);

}  // namespace packer
