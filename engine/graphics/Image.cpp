/*
 * Converts between SDL surfaces and plain pixel arrays in RGBA order. Decoding lets SDL_image find
 * the format and then passes through `takeSurface`; saving wraps the pixels in a temporary
 * surface. Failures come back as an empty image, no value or false.
 */
#include "engine/graphics/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/graphics/Surface.h"

namespace engine {
namespace {

using OwnedSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

OwnedSurface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

}  // namespace

// Takes ownership of the surface, also when the conversion fails. Null gives an empty image, so a
// failed load can be passed straight in.
Image takeSurface(SDL_Surface* surface) {
    const OwnedSurface original = own(surface);
    if (!original) return {};
    const OwnedSurface converted = own(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return {};

    Image image = Image::filled(converted->w, converted->h, {});
    // Copies row by row, because a surface's rows may be padded while the image's are not.
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, converted->pixels, converted->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.getRowBytes());
    return image;
}

Image Image::filled(int width, int height, Rgba color) {
    if (width <= 0 || height <= 0) return {};
    // Widened before multiplying, so that a large picture does not overflow an int.
    return {width, height,
            std::vector<Rgba>(static_cast<size_t>(width) * static_cast<size_t>(height), color)};
}

std::optional<Image> Image::decode(std::span<const uint8_t> bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE makes SDL_image close the source, whether or not it can read it.
    Image image = takeSurface(IMG_Load_RW(source, SDL_TRUE));
    if (image.isEmpty()) return std::nullopt;
    return image;
}

bool Image::savePng(const std::string& path) const {
    if (isEmpty()) return false;
    // The surface only borrows the pixels, and saving does not change them.
    const OwnedSurface surface = own(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Rgba*>(pixels.data()), width, height, 32, getRowBytes(), SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
