#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A window-sized node that is placed by its bottom-left corner and turns and scales about its centre.
/// `setPlacedByAnchor(true)` places it by the anchor instead.
class Layer : public Creatable<Layer, Node> {
public:
    Layer();
};

}  // namespace engine
