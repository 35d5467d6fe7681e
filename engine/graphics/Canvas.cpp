/*
 * Records drawing as a list of quads and a list of batches that point into it. Frames and filled
 * rectangles go through `drawArea`, which works out corners and texture coordinates, and end in
 * `drawQuad`, which applies the current clip. `paintOnto` hands the whole recording to a surface,
 * where it waits to be drawn.
 */
#include "engine/graphics/Canvas.h"

#include "engine/graphics/TextureStorage.h"

namespace engine {

void Canvas::drawQuad(Texture* texture, const Quad& quad, Blend blend) {
    std::optional<Rect> clip;
    if (!m_clips.empty()) clip = m_clips.back();
    if (clip && clip->isEmpty()) return;

    const auto fits = [&](const Batch& batch) {
        return batch.texture == texture && batch.blend == blend && batch.clip == clip;
    };
    // Only the last batch may grow, which keeps the drawing order: textures A, A, B, A make three
    // batches. The batch is added before its quad, so the size of `m_quads` is the index of its
    // first one.
    if (m_batches.empty() || !fits(m_batches.back()))
        m_batches.push_back({texture, blend, clip, m_quads.size()});
    ++m_batches.back().quadCount;
    m_quads.push_back(quad);
}

void Canvas::drawArea(Texture* texture, const Rect& area, const Rect& place, const Transform& toWorld,
                      Rgba tint, Blend blend) {
    if (tint.a == 0 || place.size.width == 0 || place.size.height == 0) return;

    // Without a texture the size only serves to avoid a null access and a division by zero.
    const Size whole = texture ? texture->getSize() : Size{1, 1};
    // Area (16, 0) of 16 by 32 in a 64 by 64 texture runs from 0.25 to 0.5 across and from 0 to
    // 0.5 down.
    const float left = area.minX() / whole.width;
    const float right = area.maxX() / whole.width;
    const float top = area.minY() / whole.height;
    const float bottom = area.maxY() / whole.height;

    const Vec2 corner = toWorld.apply(place.origin);
    const Vec2 across = toWorld.xAxis * place.size.width;
    const Vec2 up = toWorld.yAxis * place.size.height;
    drawQuad(texture,
             {{{corner, tint, {left, bottom}},
               {corner + across, tint, {right, bottom}},
               {corner + across + up, tint, {right, top}},
               {corner + up, tint, {left, top}}}},
             blend);
}

void Canvas::drawFrame(const SpriteFrame& frame, const Transform& toWorld, Rgba tint, Blend blend) {
    drawArea(frame.getTexture(), frame.getArea(), {{}, frame.getSize()}, toWorld, tint, blend);
}

void Canvas::fillRect(const Rect& place, const Transform& toWorld, Rgba color, Blend blend) {
    drawArea(nullptr, {}, place, toWorld, color, blend);
}

void Canvas::pushClip(const Rect& worldRect) {
    // Each entry is already cut to those around it, so `drawQuad` need look only at the last.
    m_clips.push_back(m_clips.empty() ? worldRect : worldRect.intersection(m_clips.back()));
}

void Canvas::popClip() {
    m_clips.pop_back();
}

void Canvas::paintOnto(Texture& surface, std::optional<Rgba> background) {
    // A surface cannot show itself.
    std::erase_if(m_batches, [&surface](const Batch& batch) { return batch.texture == &surface; });

    auto& paintings = surface.getStorage().paintings;
    // A background covers whatever was still waiting, so that need not be drawn.
    if (background) paintings.clear();
    // The exchange leaves this canvas empty, clips included, and ready to record again.
    paintings.push_back({background, std::exchange(*this, {})});
}

void Canvas::clear() {
    m_quads.clear();
    m_batches.clear();
    m_clips.clear();
}

}  // namespace engine
