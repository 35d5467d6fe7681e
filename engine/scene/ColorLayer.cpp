/*
 * Splits a colour into the node's colour and opacity, then fills the content rectangle with the
 * resulting tint when drawn.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/graphics/Canvas.h"

namespace engine {

bool ColorLayer::init(Rgba color) {
    return init(color, getContentSize());
}

bool ColorLayer::init(Rgba color, Size size) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize(size);
    return true;
}

void ColorLayer::draw(Canvas& canvas, const Transform& toWorld) {
    canvas.fillRect({{}, getContentSize()}, toWorld, getTint());
}

}  // namespace engine
