#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/graphics/Canvas.h"

namespace engine {

class UploadedTexture;

/// What the renderer needs to give a texture its pixels.
struct TextureStorage {
    struct Painting {
        std::optional<Rgba> background;
        Canvas canvas;
    };

    /// Makes a picture's pixels; empty for a surface.
    std::function<Image()> produce;
    /// What has been painted onto a surface, and not yet rasterised.
    std::vector<Painting> paintings;
    std::shared_ptr<UploadedTexture> uploaded;
};

}  // namespace engine
