/*
 * Draws recorded canvases through an SDL renderer. Textures are uploaded on first use and again
 * after the device they belonged to has gone, and paintings waiting on a surface are carried out
 * at the same moment. This preparation comes before the batches are drawn, since `drawBatches`
 * expects every texture to have its upload record. Colours are multiplied by their alpha on the
 * way in, and the blend modes count on that; `readSurface` undoes it on the way out.
 */
#include "engine/graphics/Renderer.h"

#include <SDL.h>

#include <algorithm>

#include "engine/graphics/TextureStorage.h"
#include "engine/services/Log.h"

namespace engine {

/// A texture in the renderer's memory. It may outlive the renderer, which frees its textures itself.
class UploadedTexture {
public:
    UploadedTexture(SDL_Texture* texture, std::weak_ptr<SDL_Renderer> device)
        : m_texture(texture), m_device(std::move(device)) {}
    // A copy would destroy the same SDL texture twice.
    UploadedTexture(const UploadedTexture&) = delete;
    UploadedTexture& operator=(const UploadedTexture&) = delete;
    ~UploadedTexture() {
        if (m_texture && !isLost()) SDL_DestroyTexture(m_texture);
    }

    bool isLost() const { return m_device.expired(); }
    /// Null when the picture could not be decoded or uploaded.
    SDL_Texture* get() const { return m_texture; }

private:
    SDL_Texture* m_texture;
    // Weak, so that a texture does not keep the renderer alive; once it has expired, the pointer
    // beside it must not be used.
    std::weak_ptr<SDL_Renderer> m_device;
};

namespace {

// Two triangles that share the diagonal from bottom left to top right.
constexpr std::array kQuadIndices{0, 1, 2, 0, 2, 3};
constexpr int kQuadCorners = std::tuple_size_v<Quad>;

Rgba premultiplied(Rgba color) {
    if (color.a == kOpaque) return color;
    const auto scale = [color](uint8_t channel) {
        // Adding half of the divisor rounds to the nearest value instead of down.
        return static_cast<uint8_t>((channel * color.a + kOpaque / 2) / kOpaque);
    };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

// A colour without alpha cannot be divided back and is returned as it is.
Rgba straightened(Rgba color) {
    if (color.a == 0) return color;
    const auto scale = [color](uint8_t channel) {
        // Additive drawing raises a surface's colour but not its alpha, so a channel may exceed
        // the alpha. The limit keeps the result from wrapping round in eight bits.
        return static_cast<uint8_t>(std::min<int>(channel * kOpaque / color.a, kOpaque));
    };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

SDL_BlendMode blendModeOf(Blend blend) {
    // The source factor is one where `Blend` speaks of source alpha, because the colours already
    // contain it.
    const SDL_BlendFactor source = blend == Blend::Erase ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE;
    // Added light covers nothing, so it leaves a surface's alpha alone.
    const SDL_BlendFactor sourceAlpha = blend == Blend::Normal ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ZERO;
    const SDL_BlendFactor destination =
        blend == Blend::Additive ? SDL_BLENDFACTOR_ONE : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, sourceAlpha, destination,
                                      SDL_BLENDOPERATION_ADD);
}

// Rounds the edges, not the size, so that neighbours still meet: from 0.4 to 10.6 becomes 0 to 11,
// and a rectangle starting at 10.6 starts at 11.
SDL_Rect toWholePixels(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = round(rect.minX());
    const int top = round(rect.minY());
    return {left, top, round(rect.maxX()) - left, round(rect.maxY()) - top};
}

}  // namespace

// Takes the device over. The weak pointers in uploaded textures expire when it is destroyed.
Renderer::Renderer(SDL_Renderer* device) : m_device(device, SDL_DestroyRenderer) {}

Renderer::~Renderer() = default;

void Renderer::drawFrame(const Canvas& canvas, const Transform& worldToPixels, const Rect& visible) {
    m_drawCalls = 0;
    prepareTexturesOf(canvas);
    clear(colors::kBlack.withAlpha(kOpaque));
    drawBatches(canvas, worldToPixels, visible);
}

Image Renderer::readFrame() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(m_device.get(), &width, &height);
    // Must happen before `present`, after which SDL no longer guarantees what the back buffer
    // holds.
    Image image = readPixels(width, height);
    for (Rgba& pixel : image.pixels) pixel.a = kOpaque;
    return image;
}

void Renderer::present() {
    SDL_RenderPresent(m_device.get());
}

Image Renderer::readSurface(Texture& surface) {
    // Also carries out waiting paintings, so the pixels are up to date. Only surfaces can become a
    // render target; for a decoded picture SDL refuses, and the result is empty.
    SDL_Texture* target = prepare(surface);
    if (!target || SDL_SetRenderTarget(m_device.get(), target) != 0) return {};
    const SDL_Rect whole = toWholePixels({{}, surface.getSize()});
    Image image = readPixels(whole.w, whole.h);
    // Without this, later drawing would land on the surface instead of the window.
    SDL_SetRenderTarget(m_device.get(), nullptr);
    for (Rgba& pixel : image.pixels) pixel = straightened(pixel);
    return image;
}

SDL_Texture* Renderer::prepare(Texture& texture) {
    TextureStorage& storage = texture.getStorage();
    if (!storage.uploaded || storage.uploaded->isLost()) {
        // A failed upload is recorded too, with a null texture, so it is not tried again each
        // frame while this device lives.
        storage.uploaded = std::make_shared<UploadedTexture>(upload(texture), m_device);
        // A new target's contents are undefined. The transparent clear goes in front, so that
        // paintings already waiting are drawn over it.
        if (!storage.produce) storage.paintings.insert(storage.paintings.begin(), {.background = Rgba{}});
    }
    SDL_Texture* uploaded = storage.uploaded->get();
    if (uploaded && !storage.paintings.empty()) applyPaintings(texture, uploaded);
    return uploaded;
}

SDL_Texture* Renderer::upload(const Texture& texture) {
    const auto& produce = texture.getStorage().produce;
    // A texture with `produce` gets its pixels from there; one without is a surface to be painted
    // on.
    Image image = produce ? produce() : Image{};
    if (produce && image.isEmpty()) return nullptr;

    const SDL_Rect whole = toWholePixels({{}, texture.getSize()});
    const int access = produce ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_TARGET;
    SDL_Texture* uploaded =
        SDL_CreateTexture(m_device.get(), SDL_PIXELFORMAT_RGBA32, access, whole.w, whole.h);
    if (!uploaded) {
        logError("cannot upload picture %s: %s", texture.getName().c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
    if (produce) {
        for (Rgba& pixel : image.pixels) pixel = premultiplied(pixel);
        // SDL reads as many pixels as the texture has, so the produced image must match `getSize`.
        SDL_UpdateTexture(uploaded, nullptr, image.pixels.data(), image.getRowBytes());
    }
    return uploaded;
}

// Painting a surface changes the render target, so it all happens before a canvas is drawn.
void Renderer::prepareTexturesOf(const Canvas& canvas) {
    for (const WeakHandle<Texture>& texture : Texture::takeEarlyUploads()) {
        // The handle is weak: a texture dropped since it was queued is skipped.
        if (texture) prepare(*texture);
    }
    for (const Canvas::Batch& batch : canvas.getBatches()) {
        if (batch.texture) prepare(*batch.texture);
    }
}

void Renderer::applyPaintings(Texture& surface, SDL_Texture* target) {
    const Size size = surface.getSize();
    // Canvases count y upwards and pixels downwards: on a surface 100 high, y 30 becomes 70.
    const Transform toPixels{.yAxis = {0, -1}, .origin = {0, size.height}};
    // The list is taken out before drawing. If two surfaces show each other, the inner visit finds
    // it empty and the recursion ends.
    for (const auto& [background, canvas] : std::exchange(surface.getStorage().paintings, {})) {
        // Must come before the target is set, because painting another surface leaves the target
        // at the window.
        prepareTexturesOf(canvas);
        SDL_SetRenderTarget(m_device.get(), target);
        if (background) clear(premultiplied(*background));
        drawBatches(canvas, toPixels, {{}, size});
        SDL_SetRenderTarget(m_device.get(), nullptr);
    }
}

void Renderer::clear(Rgba color) {
    SDL_SetRenderDrawColor(m_device.get(), color.r, color.g, color.b, color.a);
    // SDL clears the whole target whatever clip rectangle the last batch left behind.
    SDL_RenderClear(m_device.get());
}

void Renderer::drawBatches(const Canvas& canvas, const Transform& worldToPixels, const Rect& visible) {
    for (const Canvas::Batch& batch : canvas.getBatches()) {
        // Dereferences the upload record, so `prepareTexturesOf` must have seen this canvas first.
        SDL_Texture* texture = batch.texture ? batch.texture->getStorage().uploaded->get() : nullptr;
        // A picture that failed to upload is left out; passing null on would draw its quads as
        // plain colour.
        if (batch.texture && !texture) continue;
        const SDL_Rect clip =
            toWholePixels(worldToPixels.boundsOf(visible.intersection(batch.clip.value_or(visible))));
        if (SDL_RectEmpty(&clip)) continue;

        SDL_RenderSetClipRect(m_device.get(), &clip);
        // SDL takes the blend mode from the texture if there is one, and otherwise from the
        // renderer.
        if (texture) {
            SDL_SetTextureBlendMode(texture, blendModeOf(batch.blend));
        } else {
            SDL_SetRenderDrawBlendMode(m_device.get(), blendModeOf(batch.blend));
        }
        drawQuads(canvas.getQuads().subspan(batch.firstQuad, batch.quadCount), texture, worldToPixels);
    }
}

void Renderer::drawQuads(std::span<const Quad> quads, SDL_Texture* texture, const Transform& worldToPixels) {
    const size_t indexCount = quads.size() * kQuadIndices.size();
    // The indices depend only on a quad's position in the call, so the list just grows and is
    // reused. With 6 present, the next quad starts at corner 4 and adds 4, 5, 6, 4, 6, 7.
    while (m_indices.size() < indexCount) {
        const int firstCorner = static_cast<int>(m_indices.size() / kQuadIndices.size()) * kQuadCorners;
        for (const int corner : kQuadIndices) m_indices.push_back(firstCorner + corner);
    }

    // Clearing keeps the memory for the next batch.
    m_vertices.clear();
    for (const Quad& quad : quads) {
        for (const Vertex& vertex : quad) {
            const Vec2 pixel = worldToPixels.apply(vertex.position);
            const auto [r, g, b, a] = premultiplied(vertex.color);
            // One coordinate that rounding has pushed outside the texture would fail the whole call.
            const SDL_FPoint uv{std::clamp(vertex.uv.x, 0.0f, 1.0f), std::clamp(vertex.uv.y, 0.0f, 1.0f)};
            m_vertices.push_back({{pixel.x, pixel.y}, {r, g, b, a}, uv});
        }
    }
    SDL_RenderGeometry(m_device.get(), texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(indexCount));
    ++m_drawCalls;
}

void Renderer::waitUntilDrawn() {
    // Reading a pixel waits for the rasteriser.
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(m_device.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Image Renderer::readPixels(int width, int height) {
    Image image = Image::filled(width, height, {});
    // Reads from whichever target is set, the window's or a surface's, so the caller must pass
    // that target's size.
    const int failure = SDL_RenderReadPixels(m_device.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                             image.pixels.data(), image.getRowBytes());
    return failure ? Image{} : image;
}

}  // namespace engine
