#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite whose picture is painted by drawing other nodes into it. It starts transparent.
class RenderTexture : public Creatable<RenderTexture, Sprite> {
public:
    bool init(Size size);

    void clear(Rgba color);
    /// Draws a node and its children as they are now, taking the picture's bottom-left corner for the
    /// origin of the node's parent. The node need not be in a scene.
    void paint(Node* node);

    /// Empty when nothing can be rasterised.
    Image toImage() const;
    bool savePng(const std::string& path) const;
};

}  // namespace engine
