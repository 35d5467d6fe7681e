/*
 * Makes textures whose size is settled in `init` while their pixels wait in the storage as a
 * function to be called later. The cache maps file names and chosen keys to textures, and
 * remembers the path each file was found at, so that `load` can tell when another file has taken
 * its place. The cache and the list of early uploads are shared by the whole program.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Lasting.h"
#include "engine/graphics/TextureStorage.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

// A PNG file tells its size in its first bytes, which spares decoding it.
std::optional<Size> peekPngSize(std::span<const uint8_t> bytes) {
    constexpr std::array<uint8_t, 16> kStart{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                             0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    constexpr size_t kNumberBytes = 4;
    constexpr uint32_t kLongestSide = 16384;
    // The start and two numbers make 16 + 2 * 4 = 24 bytes; shorter input is turned away before
    // anything is read from it.
    if (bytes.size() < kStart.size() + 2 * kNumberBytes) return std::nullopt;
    if (!std::equal(kStart.begin(), kStart.end(), bytes.begin())) return std::nullopt;

    const auto bigEndianAt = [bytes](size_t offset) {
        uint32_t number = 0;
        // The highest byte comes first: 0, 0, 1, 44 gives 1 * 256 + 44 = 300.
        for (const uint8_t byte : bytes.subspan(offset, kNumberBytes)) number = number << 8 | byte;
        return number;
    };
    const uint32_t width = bigEndianAt(kStart.size());
    const uint32_t height = bigEndianAt(kStart.size() + kNumberBytes);
    // Having no size here does not reject the file: `init` then decodes it to find out.
    if (std::min(width, height) == 0 || std::max(width, height) > kLongestSide) return std::nullopt;
    return Size{width, height};
}

Image decodeOrComplain(std::span<const uint8_t> bytes, const std::string& name) {
    std::optional<Image> image = Image::decode(bytes);
    if (!image) logError("corrupt picture: %s", name.c_str());
    return std::move(image).value_or(Image{});
}

struct CachedTexture {
    Handle<Texture> texture;  // null for a corrupt file, which is reported once
    std::string path;         // empty for a texture that was added under a key
};

struct CachedTextures : std::map<std::string, CachedTexture, std::less<>> {};

struct EarlyUploads : std::vector<WeakHandle<Texture>> {};

}  // namespace

Texture::Texture() : m_storage(std::make_unique<TextureStorage>()) {}

// Defined here, where `TextureStorage` is complete, as the `unique_ptr` needs in order to delete
// it.
Texture::~Texture() = default;

bool Texture::init(std::span<const uint8_t> fileBytes, std::string_view name) {
    m_name = name;
    const std::optional<Size> size = peekPngSize(fileBytes);
    // Without a size from the header the picture is decoded at once, and an empty result makes
    // `init` fail.
    if (!size) return init(decodeOrComplain(fileBytes, m_name));

    m_size = *size;
    // The bytes are copied because the caller's may be gone when this runs. Damage beyond the
    // header comes to light only then.
    m_storage->produce = [this, bytes = std::vector<uint8_t>(fileBytes.begin(), fileBytes.end())] {
        return decodeOrComplain(bytes, m_name);
    };
    return true;
}

bool Texture::init(Image image) {
    if (image.isEmpty()) return false;
    m_size = {image.width, image.height};
    // Returns a copy, so the pixels can be produced more than once.
    m_storage->produce = [image = std::move(image)] { return image; };
    return true;
}

bool Texture::init(Size size) {
    // Rounds up to whole pixels, so 100.2 by 50 becomes 101 by 50. `produce` stays empty, which
    // marks a surface.
    m_size = {std::ceil(size.width), std::ceil(size.height)};
    return !m_size.isEmpty();
}

void Texture::uploadEarly() {
    auto& waiting = lasting<EarlyUploads>();
    // Drops textures that have died and any earlier request for this one, so it waits in the list
    // once.
    std::erase_if(waiting,
                  [this](const WeakHandle<Texture>& texture) { return !texture || texture == this; });
    waiting.emplace_back(this);
}

std::vector<WeakHandle<Texture>> Texture::takeEarlyUploads() {
    return std::exchange(lasting<EarlyUploads>(), {});
}

Texture* TextureCache::load(std::string_view file) {
    auto& cache = lasting<CachedTextures>();
    const std::string path = Files::resolve(file);
    // A file of that name on a search path that has since been put first replaces the cached one.
    const auto cached = cache.find(file);
    // An empty path matches whatever the search finds, so a texture added under a key wins over a
    // file of that name. A null entry is returned as it is, without another log line.
    if (cached != cache.end() && (cached->second.path == path || cached->second.path.empty())) {
        return cached->second.texture;
    }

    Texture* texture = nullptr;
    const auto decode = [&](const std::string& bytes) {
        texture =
            Texture::create(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), file);
        return texture != nullptr;
    };
    if (!Files::readAccepted(file, decode)) {
        logMissingContent(file);
        return nullptr;
    }
    // A picture that could not be decoded may have made way for the next of its name.
    cache[std::string(file)] = {texture, Files::resolve(file)};
    return texture;
}

Texture* TextureCache::find(std::string_view key) {
    const auto& cache = lasting<CachedTextures>();
    const auto cached = cache.find(key);
    return cached == cache.end() ? nullptr : cached->second.texture.get();
}

Texture* TextureCache::add(std::string_view key, Texture* texture) {
    if (texture) lasting<CachedTextures>()[std::string(key)] = {texture};
    return texture;
}

void TextureCache::remove(std::string_view key) {
    lasting<CachedTextures>().erase(std::string(key));
}

void TextureCache::removeUnused() {
    std::erase_if(lasting<CachedTextures>(), [](const auto& entry) {
        const Texture* texture = entry.second.texture;
        // A count of 1 is the cache's own handle. Null entries stay, so that a corrupt file is not
        // reported again.
        return texture && texture->getReferenceCount() == 1;
    });
}

void TextureCache::clear() {
    lasting<CachedTextures>().clear();
}

}  // namespace engine
