#pragma once

#include <optional>
#include <string_view>

#include "engine/graphics/Canvas.h"

namespace engine {

/// What a particle file says. Each line is a member's name and its numbers, and all but `picture FILE` may
/// be left out:
///
///     picture Hit.png
///     burst 18
///     life 0.4 0.6
///     gravity 0 -200
///     fade-in 0.1
///     additive
struct ParticleRecipe {
    /// No value, and one log line, when the file or its picture is missing or corrupt.
    static std::optional<ParticleRecipe> load(std::string_view file);

    /// Each particle draws its own value from between the two.
    struct Range {
        float low = 0;
        float high = 0;
    };

    Handle<Texture> picture;
    int looks = 1;  ///< the picture is cut into this many columns, and a particle shows one
    Blend blend = Blend::Normal;

    float burst = 0;     ///< particles at the start
    float rate = 0;      ///< particles a second after that
    float duration = 0;  ///< seconds of emitting; negative for ever

    Range life{1, 1};
    Range size{16, 16};
    Range speed;
    Range direction;  ///< degrees clockwise from up
    Range spin;       ///< degrees a second

    Vec2 area;         ///< the width and height around the emitter in which particles start
    float radius = 0;  ///< how far out along its direction a particle starts
    Vec2 gravity;
    float drag = 0;    ///< the rate at which speed is lost
    float growth = 1;  ///< the size at the end of life, as a factor
    float fadeIn = 0;  ///< the share of life spent appearing; every particle fades out by itself
};

}  // namespace engine
