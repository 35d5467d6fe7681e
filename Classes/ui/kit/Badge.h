#pragma once

#include <optional>
#include <utility>

#include "ui/kit/Builders.h"

/// The red dot that says something is waiting. It starts hidden; setVisible shows it without a number.
class Badge : public Creatable<Badge, Node> {
public:
    bool init(FontStyle font);

    /// Shows the number, or hides the badge for none.
    void setCount(int64_t count);
    /// From then on a number of two digits or more gets a badge that many times as wide.
    void widenForLongCounts(float widening = 32.0f / 22) { m_widening = widening; }
    /// Where the number stands from the centre, one place for a single digit and another for more.
    void placeCount(Vec2 shortAt, Vec2 longAt);
    /// Scales the picture alone: the number keeps its font's size, and stands at `countAt` from the centre.
    void scalePicture(float scale, Vec2 countAt);
    /// Scales the picture alone to that height.
    void fitPicture(float height, Vec2 countAt);

private:
    Sprite* m_background = nullptr;
    CJXLabelFont* m_count = nullptr;
    float m_widening = 1;
    float m_pictureScale = 1;
    std::optional<std::pair<Vec2, Vec2>> m_countPlaces;
};

Badge* addBadge(Node* parent, Vec2 at, NodeOptions options = {}, FontStyle font = FontStyle::Text20);
