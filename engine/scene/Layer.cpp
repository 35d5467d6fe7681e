/*
 * Takes the window's size on construction, before any `init` runs.
 */
#include "engine/scene/Layer.h"

#include "engine/app/Director.h"

namespace engine {

Layer::Layer() {
    Node::setContentSize(Director::getWindowSize());
    Node::setAnchorPoint(anchors::kCenter);
    setPlacedByAnchor(false);
}

}  // namespace engine
