#pragma once

// What an armature file holds: its movements, each a set of moving pictures with their key poses.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/Canvas.h"

namespace engine {

struct Pose {
    Vec2 position;  ///< of the picture's centre
    Vec2 scale;
    float rotation = 0;
    float opacity = 0;  ///< 0 to 1
};

/// One picture of a movement. It shows from its first key to its last, and moves evenly between keys.
struct MovingPart {
    struct Key {
        float time = 0;
        Pose pose;
    };

    /// No value while the part does not show.
    std::optional<Pose> poseAt(float time) const;

    Handle<SpriteFrame> frame;
    Blend blend = Blend::Normal;
    std::vector<Key> keys;  ///< by rising time
};

struct Movement {
    std::string name;
    float duration = 0;
    bool loops = false;
    std::vector<MovingPart> parts;  ///< from back to front
};

/// What an armature file says. Its picture and its sheet lie beside it.
///
///     picture FILE
///     sheet FILE
///     movement NAME SECONDS once|loop
///     part FRAME normal|additive
///     key SECONDS X Y SCALE_X SCALE_Y DEGREES OPACITY
struct ArmatureData {
    /// No value, and one log line, when the file, its sheet or its picture is missing or corrupt.
    static std::optional<ArmatureData> load(std::string_view file);

    std::vector<Movement> movements;  ///< never empty
};

}  // namespace engine
