#include "engine/scene/Layer.h"

#include "engine/app/Director.h"
#include "engine/graphics/Canvas.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(Director::getWindowSize());
    Node::setAnchorPoint(anchors::kCenter);
    setPlacedByAnchor(false);
}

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

bool ClipNode::init(const Rect& window) {
    setClipRect(window);
    return true;
}

}  // namespace engine
