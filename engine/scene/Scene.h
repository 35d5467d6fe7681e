#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of what the director shows.
class Scene : public Creatable<Scene, Layer> {};

}  // namespace engine
