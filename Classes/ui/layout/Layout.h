#pragma once

#include "ui/layout/CJXResolution.h"

// Placing nodes on screens of any shape.

/// How a design coordinate follows a screen that is wider or taller than the design.
enum class Pin : int8_t {
    Near = -2,  ///< keeps its distance from the left or bottom edge, as any unnamed value does
    StretchFromNear = -1,
    Center = 0,   ///< stays with the centred 640 x 960 area
    Stretch = 1,  ///< moves in proportion, to the same place as StretchFromNear
    Far = 2,      ///< keeps its distance from the right or top edge
};

/// A pin for each axis. By default a position is left as it is.
struct Pins {
    Pin x = Pin::Near;
    Pin y = Pin::Near;
};
inline constexpr Pins kPinCenter{Pin::Center, Pin::Center};
inline constexpr Pins kPinTop{Pin::Center, Pin::Far};
inline constexpr Pins kPinBottom{Pin::Center, Pin::Near};

/// Where a design position lies on the screen.
Vec2 GetNodeJXPosition(Vec2 position, Pin horizontal, Pin vertical);
void SetNodeJXPosition(Node* node, Vec2 position, Pin horizontal = Pin::Center, Pin vertical = Pin::Center);
/// By how much the screen exceeds the design.
float GetAdaptiveAddHeight();
float GetAdaptiveAddWide();

/// A layer of 640 x 960 that is placed by its centre.
Layer* CreateCenterLayer();

// These leave a node without a parent alone.
void SetNodePositionInParentByCenter(Node* node, Vec2 offset);
/// Also undoes the parent's scale, in the offset and in the node's size.
void SetNodePositionInParentByCenterEx(Node* node, Vec2 offset);
void CenterNodeInParent(Node* node);
void SetAtSpriteCenter(Node* node, const Sprite* sprite);

/// The place of an element in a centred row that fills from the middle outwards, left first. `odd` is the
/// number of elements modulo 2.
Vec2 GetDistributionPos(uint8_t index, uint8_t odd, float spacing, float centerX, float y);
/// The x of an element in a centred row that fills from left to right.
constexpr float rowX(int index, int count, float spacing, float centerX) {
    return centerX + (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * spacing;
}
