/*
 * Loads enciphered pictures as textures through the cache, and saves screenshots. A picture's file
 * is read and deciphered only when the cache has no entry for it.
 */
#include "framework/util/PictureUtil.h"

#include "Encrypt/Sol.h"
#include "engine/app/Director.h"
#include "engine/graphics/Texture.h"
#include "engine/services/Files.h"

namespace {
constexpr size_t kPlainHeaderSize = 100;
}

engine::Texture* DecryptImg(std::string_view name) {
    // The suffix keeps this entry apart from one cached under the bare name.
    const std::string cacheKey = std::string(name) + "_decrypt";
    if (engine::Texture* cached = engine::TextureCache::find(cacheKey)) return cached;

    engine::Texture* texture = nullptr;
    // The callback deciphers the buffer in place and reports whether a texture came of it; an
    // empty file counts as a failure.
    engine::Files::readAccepted(name, [&](std::string& file) {
        decipherFile(file, kPlainHeaderSize);
        const std::span bytes(reinterpret_cast<const uint8_t*>(file.data()), file.size());
        texture = file.empty() ? nullptr : engine::Texture::create(bytes, name);
        return texture != nullptr;
    });
    return engine::TextureCache::add(cacheKey, texture);
}

std::string SaveScreen(std::string_view fileName) {
    const std::string path = engine::Files::writablePath() + std::string(fileName);
    return engine::Director::saveScreenshot(path) ? path : "";
}
