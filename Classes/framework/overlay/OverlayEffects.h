#pragma once

#include <cstdint>
#include <string>

#include "framework/Prelude.h"

class CJXLabelFont;

/// A run of numbered pictures, played once on a sprite that then removes itself.
struct FrameAnimation {
    std::string prefix;  ///< followed by the frame number and ".png"
    float frameDelay = 0;
    uint32_t count = 0;
    uint32_t first = 1;
    bool fromFrameCache = true;  ///< otherwise from picture files
    int z = 0;
    float scale = 1;
    uint8_t opacity = 255;
};

/// How a rolling number shows its value.
enum class NumJumpKind : uint8_t {
    Plain = 1,           ///< "12"
    Battle = 2,          ///< the same, but dropped with the battle layer
    HeroHealth = 3,      ///< no label: a health bar of the battle menu
    Hundredths = 4,      ///< "0.12"
    Gain = 5,            ///< "+12"
    GainHundredths = 6,  ///< "+0.12"
};

/// A number that counts from one value to another.
struct T_NumJumpEft {
    NumJumpKind kind = NumJumpKind::Plain;
    int32_t from = 0;
    int32_t to = 0;
    CJXLabelFont* label = nullptr;  ///< may vanish while the number rolls
    float delay = 0.1f;
    float duration = 2.0f;
    int32_t minStep = 1;
    int32_t heroSlot = 0;  ///< for `HeroHealth`
};

/// How a position tip moves and grows.
struct PositionTipMotion {
    float rise = 0;
    float scale = 1;
    float time = 1;
};
