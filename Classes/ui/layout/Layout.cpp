/*
 * Turns 640 x 960 coordinates into screen positions and places nodes relative to their parent or a
 * sprite. The position functions read the margins from CJXResolution on each call, so a position
 * computed before its init does not follow the screen. Nodes that are already placed are not moved
 * when the margins change.
 */
#include "ui/layout/Layout.h"

namespace {

// The margin is half of the added length, so the far edge lies two margins further out and the
// centre one. With a length of 960 and a margin of 80, a coordinate of 240 becomes 320 for Center,
// 400 for Far and 240 + 160 * 240 / 960 = 280 for Stretch.
float pinned(float coordinate, Pin pin, float designLength, float margin) {
    switch (pin) {
        case Pin::Center: return coordinate + margin;
        case Pin::Far: return coordinate + 2 * margin;
        case Pin::StretchFromNear:
        case Pin::Stretch: return coordinate + 2 * margin * coordinate / designLength;
        default: return coordinate;
    }
}

Vec2 margins() {
    return CJXResolution::Instance()->getOffset();
}

}  // namespace

Vec2 GetNodeJXPosition(Vec2 position, Pin horizontal, Pin vertical) {
    return {pinned(position.x, horizontal, kDesignSize.width, margins().x),
            pinned(position.y, vertical, kDesignSize.height, margins().y)};
}

void SetNodeJXPosition(Node* node, Vec2 position, Pin horizontal, Pin vertical) {
    if (node) node->setPosition(GetNodeJXPosition(position, horizontal, vertical));
}

float GetAdaptiveAddHeight() {
    return 2 * margins().y;
}

float GetAdaptiveAddWide() {
    return 2 * margins().x;
}

Layer* CreateCenterLayer() {
    Layer* layer = Layer::create();
    layer->setContentSize(kDesignSize);
    layer->setAnchorPoint(anchors::kCenter);
    layer->setPlacedByAnchor(true);
    return layer;
}

void SetNodePositionInParentByCenter(Node* node, Vec2 offset) {
    if (node && node->getParent()) node->setPosition(node->getParent()->getContentCenter() + offset);
}

// Works in the parent's units: under a parent scaled to 0.5, an offset of 10 becomes 20 and the
// node's scale 2, so both appear as given. The node's previous scale is overwritten.
void SetNodePositionInParentByCenterEx(Node* node, Vec2 offset) {
    if (!node || !node->getParent()) return;
    const float scale = node->getParent()->getScale();
    // A parent scaled to 0 has no inverse, so the node is left as it was.
    if (scale == 0) return;
    SetNodePositionInParentByCenter(node, offset / scale);
    node->setScale(1 / scale);
}

void CenterNodeInParent(Node* node) {
    SetNodePositionInParentByCenter(node, {});
}

void SetAtSpriteCenter(Node* node, const Sprite* sprite) {
    if (node && sprite) node->setPosition(sprite->getContentCenter());
}

// Both parities go left first. With an odd count, indices 0 to 3 stand at 0, -1, 1 and -2 spacings
// from the centre; with an even count at -0.5, 0.5, -1.5 and 1.5.
Vec2 GetDistributionPos(uint8_t index, uint8_t odd, float spacing, float centerX, float y) {
    // Anything but 0 or 1 gives the origin, not a place in the row, so a caller must pass the
    // remainder and not the count itself.
    if (odd > 1) return {};
    const float side = index % 2 == 0 ? 1 : -1;
    const float steps = odd ? static_cast<float>((index + 1) / 2) : -(static_cast<float>(index / 2) + 0.5f);
    return {centerX + side * steps * spacing, y};
}
