#pragma once

#include "engine/scene/Layer.h"

namespace engine {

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

}  // namespace engine
