/*
 * Gives a node its clip rectangle from the start.
 */
#include "engine/scene/ClipNode.h"

namespace engine {

bool ClipNode::init(const Rect& window) {
    setClipRect(window);
    return true;
}

}  // namespace engine
