/*
 * Holds one texture for its children; init fails when there is none.
 */
#include "engine/scene/SpriteBatch.h"

namespace engine {

bool SpriteBatch::init(std::string_view file) {
    return init(TextureCache::load(file));
}

bool SpriteBatch::init(Texture* texture) {
    m_texture = texture;
    return texture != nullptr;
}

}  // namespace engine
