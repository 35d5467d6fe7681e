#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// Pixels in main memory, in rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    static Image filled(int width, int height, Rgba color);
    /// Reads a picture file's bytes; they tell its format.
    static std::optional<Image> decode(std::span<const uint8_t> bytes);

    bool isEmpty() const { return pixels.empty(); }
    int getRowBytes() const { return width * static_cast<int>(sizeof(Rgba)); }
    Rgba at(int column, int row) const { return pixels[static_cast<size_t>(row * width + column)]; }
    bool savePng(const std::string& path) const;
};

}  // namespace engine
