#pragma once

#include "engine/core/Geometry.h"

namespace engine {

/// A finger on the screen, in world coordinates.
struct Touch {
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;

    /// The movement since the previous event.
    Vec2 delta() const { return location - previousLocation; }
    float distanceFromStart() const { return startLocation.distanceTo(location); }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

enum class Key { Back = 6, Backspace = 7 };

/// Tells where a soft keyboard is about to be, and how long it takes to get there.
struct KeyboardNotice {
    Rect endRect;
    float duration = 0;
};

}  // namespace engine
