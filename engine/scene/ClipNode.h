#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows only what its children draw inside a rectangle of its own coordinates.
class ClipNode : public Creatable<ClipNode, Node> {
public:
    bool init(const Rect& window);
    using Node::setClipRect;
};

}  // namespace engine
