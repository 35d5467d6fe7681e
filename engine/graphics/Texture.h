#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Counted.h"
#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

struct TextureStorage;

/// A picture that can be drawn. Its size is known at once; its pixels are produced and uploaded only
/// when it is first drawn, so a run that draws nothing pays for no picture.
class Texture : public Creatable<Texture, Counted> {
public:
    Texture();

    /// From the bytes of a picture file. Fails, with a log line, when they are no picture.
    bool init(std::span<const uint8_t> fileBytes, std::string_view name);
    /// From raw pixels.
    bool init(Image image);
    /// A transparent surface for `Canvas::paintOnto`.
    bool init(Size size);

    Size getSize() const { return m_size; }
    /// The file it came from, if any.
    const std::string& getName() const { return m_name; }
    /// Has the pixels uploaded with the next frame that is drawn, whether it shows them or not. For large
    /// pictures that are loaded ahead of their use, which would otherwise hold up their first frame.
    void uploadEarly();
    /// For the renderer: those that have asked for that since the last call.
    static std::vector<WeakHandle<Texture>> takeEarlyUploads();

    /// The renderer's side of the texture.
    TextureStorage& getStorage() const { return *m_storage; }

protected:
    ~Texture() override;

private:
    Size m_size;
    std::string m_name;
    std::unique_ptr<TextureStorage> m_storage;
};

/// The textures loaded so far, by file name or by a key of the caller's choice.
class TextureCache {
public:
    /// The texture of a picture file; null, with one log line, when it is missing or corrupt.
    static Texture* load(std::string_view file);
    static Texture* find(std::string_view key);
    /// Keeps `texture` (unless null) under `key`, and returns it.
    static Texture* add(std::string_view key, Texture* texture);
    static void remove(std::string_view key);
    /// Drops the textures that nothing else refers to.
    static void removeUnused();
    static void clear();
};

}  // namespace engine
