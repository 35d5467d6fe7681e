/*
 * Plain 8-bit colour values: the named constants carry no alpha, and `withAlpha` turns one into
 * the `Rgba` that does.
 */
#pragma once

#include <cstdint>

namespace engine {

inline constexpr uint8_t kOpaque = 255;

/// A colour with straight (not premultiplied) alpha, laid out as a pixel is.
struct Rgba {
    // Left at its defaults a colour is fully transparent black, not opaque black.
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr bool operator==(const Rgba&) const = default;
};

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;

    constexpr bool operator==(const Rgb&) const = default;
    // The channels are copied unscaled, as alpha is straight: `kOrange.withAlpha(128)` is {255,
    // 127, 0, 128}.
    constexpr Rgba withAlpha(uint8_t alpha) const { return {r, g, b, alpha}; }
};

namespace colors {
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kGray{166, 166, 166};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kCyan{0, 255, 255};
inline constexpr Rgb kMagenta{255, 0, 255};
inline constexpr Rgb kOrange{255, 127, 0};
}  // namespace colors

}  // namespace engine
