#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/graphics/SpriteFrame.h"

namespace engine {

/// How drawn pixels combine with what is there, as (source factor, destination factor).
enum class Blend {
    Normal,    ///< source alpha, one minus source alpha
    Additive,  ///< source alpha, one
    Erase,     ///< zero, one minus source alpha: cuts a hole
};

struct Vertex {
    Vec2 position;  ///< in the world
    Rgba color;     ///< multiplies the texture
    Vec2 uv;        ///< 0 to 1, from the texture's top-left corner
};

/// Bottom left, bottom right, top right, top left.
using Quad = std::array<Vertex, 4>;

/// What nodes draw on. It only records: consecutive quads of one texture, blend mode and clip rectangle
/// form a batch, and the display sends each batch as one draw call.
class Canvas {
public:
    struct Batch {
        Handle<Texture> texture;
        Blend blend = Blend::Normal;
        std::optional<Rect> clip;
        size_t firstQuad = 0;
        size_t quadCount = 0;
    };

    /// Without a texture the quad shows its vertices' colours.
    void drawQuad(Texture* texture, const Quad& quad, Blend blend = Blend::Normal);
    /// Stretches `area` of a texture (pixels from its top-left corner) over the local rectangle `place`.
    void drawArea(Texture* texture, const Rect& area, const Rect& place, const Transform& toWorld, Rgba tint,
                  Blend blend = Blend::Normal);
    /// Draws a frame at its own size, with its bottom-left corner at the local origin.
    void drawFrame(const SpriteFrame& frame, const Transform& toWorld, Rgba tint,
                   Blend blend = Blend::Normal);
    void fillRect(const Rect& place, const Transform& toWorld, Rgba color, Blend blend = Blend::Normal);

    /// Until the matching `popClip`, draws only inside this world rectangle and the enclosing ones.
    void pushClip(const Rect& worldRect);
    void popClip();

    /// Moves what was recorded onto a surface texture, after clearing that to `background` if given.
    void paintOnto(Texture& surface, std::optional<Rgba> background);
    void clear();

    std::span<const Batch> getBatches() const { return m_batches; }
    std::span<const Quad> getQuads() const { return m_quads; }

private:
    std::vector<Quad> m_quads;
    std::vector<Batch> m_batches;
    std::vector<Rect> m_clips;
};

}  // namespace engine
