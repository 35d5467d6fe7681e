// What the scene graph, the actions and the batching cost on top of SDL's own drawing.

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "bench/Bench.h"
#include "bench/Rasteriser.h"
#include "engine/Engine.h"
#include "engine/app/Display.h"

namespace {

using namespace engine;

// The limits below are reported under a text that says 2000 sprites, so that text has to follow
// this count.
constexpr int kSprites = 2000;
constexpr int kRounds = 200;
constexpr int kFramesAcrossSheet = 4;
constexpr int kFrameSide = 32;
constexpr int kSheetSide = kFramesAcrossSheet * kFrameSide;
constexpr Size kWindow{640, 960};

// The alpha of 200 leaves the sheet translucent, so drawing it takes blending, which BareSdl
// switches on for its own texture.
Image paintSheet() {
    return Image::filled(kSheetSide, kSheetSide, colors::kOrange.withAlpha(200));
}

// The sprites stand 40 to a row in 50 rows: index 1999 lands at (566, 853), and a swing of (40,
// 40) still keeps that point inside the 640 by 960 window.
void addMovingSprites(Node& parent) {
    Texture* sheet = Texture::create(paintSheet());
    const Action swing = act::moveBy(0.5f, {40, 40});
    for (int index = 0; index < kSprites; ++index) {
        // Only the top row of the square sheet is used: index 5 takes cell 1, whose left edge is
        // at 32.
        const Rect area{index % kFramesAcrossSheet * kFrameSide, 0, kFrameSide, kFrameSide};
        Sprite* sprite = Sprite::create(SpriteFrame::create(sheet, area, ""));
        parent.addChildAt(sprite, {20 + index % 40 * 14, 20 + index / 40 * 17});
        sprite->run(act::forever(act::sequence(swing, swing.reversed())));
    }
}

// The same sheet and quads with nothing of the engine in between.
class BareSdl {
public:
    explicit BareSdl(SDL_Renderer* renderer)
        : m_renderer(renderer),
          m_sheet(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSheetSide,
                                    kSheetSide)) {
        const Image pixels = paintSheet();
        SDL_UpdateTexture(m_sheet, nullptr, pixels.pixels.data(), pixels.getRowBytes());
        SDL_SetTextureBlendMode(m_sheet, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(m_sheet, SDL_ScaleModeLinear);
    }

    // Rebuilds the vertex lists from what the scene would draw now. It is called outside the timed
    // part, so that drawFrame is measured for SDL's drawing alone.
    void copyQuadsOf(Node& scene) {
        Canvas canvas;
        scene.render(canvas, {});
        m_vertices.clear();
        m_indices.clear();
        for (const Quad& quad : canvas.getQuads()) {
            const int first = static_cast<int>(m_vertices.size());
            // Two triangles that share the edge from corner 0 to corner 2; the second quad, which
            // starts at vertex 4, gives 4, 5, 6, 4, 6, 7.
            for (const int corner : {0, 1, 2, 0, 2, 3}) m_indices.push_back(first + corner);
            for (const auto& [position, color, uv] : quad) {
                // SDL counts y downwards from the top, the scene upwards from the bottom: a y of
                // 20 becomes 940.
                m_vertices.push_back({{position.x, kWindow.height - position.y},
                                      {color.r, color.g, color.b, color.a},
                                      {uv.x, uv.y}});
            }
        }
    }

    void drawFrame() {
        SDL_RenderClear(m_renderer);
        SDL_RenderGeometry(m_renderer, m_sheet, m_vertices.data(), static_cast<int>(m_vertices.size()),
                           m_indices.data(), static_cast<int>(m_indices.size()));
        SDL_RenderPresent(m_renderer);
    }

private:
    SDL_Renderer* m_renderer;
    SDL_Texture* m_sheet;  // freed with the renderer
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

// Works on a copy, because sorting reorders it, and needs at least one figure. For the 200 rounds
// it picks index 100, the upper of the middle two.
double medianOf(std::vector<double> figures) {
    std::sort(figures.begin(), figures.end());
    return figures[figures.size() / 2];
}

const bench::Registration sprites("sprites", [](bench::Report& report) {
    Display::setHeadless(true);
    Display::open("sprites", kWindow);
    Director::runScene(Scene::create());
    addMovingSprites(*Director::getRunningScene());
    const auto engineFrame = [] { Director::step(0.025f, Director::Drawing::Rasterise); };
    engineFrame();

    SDL_Renderer* renderer = SDL_GetRenderer(SDL_GL_GetCurrentWindow());
    if (!renderer) return report.fail("there is no OpenGL renderer");

    // The two take turns, so that other work on the machine slows both alike.
    BareSdl bare(renderer);
    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double engineSeconds = bench::secondsUntilRasterised(engineFrame);
        // Copied after the engine's frame, since the actions move the sprites with each step; both
        // sides then draw the same quads.
        bare.copyQuadsOf(*Director::getRunningScene());
        // Each round gives its own ratio: 5 ms against 4 ms is 1.25, the limit below.
        ratios.push_back(engineSeconds / bench::secondsUntilRasterised([&bare] { bare.drawFrame(); }));
    }
    report.atMost("2000 moving sprites of one sheet", Display::getDrawCallCount(), 1, "draw calls");
    report.atMost("their frame against bare SDL's", medianOf(ratios), 1.25, "times");
    Director::shutDown();
});

}  // namespace
