#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/Canvas.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

/// Rasterises canvases, a draw call for each batch. All its pixels have premultiplied alpha, which keeps
/// dark fringes off scaled pictures and lets a painted surface be drawn like any other texture.
class Renderer {
public:
    /// Takes the renderer over.
    explicit Renderer(SDL_Renderer* device);
    ~Renderer();

    /// Draws into the window over black, inside the part of the world that `visible` names.
    void drawFrame(const Canvas& canvas, const Transform& worldToPixels, const Rect& visible);
    /// What `drawFrame` drew; call it before `present`.
    Image readFrame();
    void present();
    /// Returns once the device has drawn everything asked of it so far.
    void waitUntilDrawn();
    Image readSurface(Texture& surface);

    int getDrawCallCount() const { return m_drawCalls; }

private:
    SDL_Texture* prepare(Texture& texture);
    SDL_Texture* upload(const Texture& texture);
    void prepareTexturesOf(const Canvas& canvas);
    void applyPaintings(Texture& surface, SDL_Texture* target);
    void clear(Rgba color);
    void drawBatches(const Canvas& canvas, const Transform& worldToPixels, const Rect& visible);
    void drawQuads(std::span<const Quad> quads, SDL_Texture* texture, const Transform& worldToPixels);
    Image readPixels(int width, int height);

    std::shared_ptr<SDL_Renderer> m_device;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    int m_drawCalls = 0;
};

}  // namespace engine
