#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window-sized node that is placed by its bottom-left corner and turns and scales about its centre.
/// `setPlacedByAnchor(true)` places it by the anchor instead.
class Layer : public Creatable<Layer, Node> {
public:
    Layer();
};

/// The root of what the director shows.
class Scene : public Creatable<Scene, Layer> {};

/// A layer filled with its colour, at its opacity.
class ColorLayer : public Creatable<ColorLayer, Layer> {
public:
    /// Transparent.
    bool init() override { return init(Rgba{}); }
    bool init(Rgba color);
    bool init(Rgba color, Size size);

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;
};

/// Shows only what its children draw inside a rectangle of its own coordinates.
class ClipNode : public Creatable<ClipNode, Node> {
public:
    bool init(const Rect& window);
    using Node::setClipRect;
};

}  // namespace engine
