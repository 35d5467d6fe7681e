#pragma once

#include <string_view>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A parent for sprites of one texture, which it keeps loaded. The canvas batches neighbours of one
/// texture by itself; gathering them under one node is what makes them neighbours.
class SpriteBatch : public Creatable<SpriteBatch, Node> {
public:
    bool init(std::string_view file);
    bool init(Texture* texture);

    Texture* getTexture() const { return m_texture; }

private:
    Handle<Texture> m_texture;
};

}  // namespace engine
