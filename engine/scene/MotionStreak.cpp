/*
 * Draws a fading ribbon along the path of the node. `update` ages the points, drops the expired
 * ones and adds the current position; `draw` joins neighbouring points with quads.
 */
#include "engine/scene/MotionStreak.h"

#include <algorithm>

#include "engine/graphics/Canvas.h"

namespace engine {

bool MotionStreak::init(float fadeSeconds, float minSegment, float width, Rgb color, Texture* texture) {
    m_fadeSeconds = fadeSeconds;
    m_minSegment = minSegment;
    m_width = width;
    m_texture = texture;
    setColor(color);
    scheduleUpdate();
    return true;
}

void MotionStreak::setPosition(Vec2 position) {
    Node::setPosition(position);
    m_moved = true;
}

void MotionStreak::update(float seconds) {
    for (Point& point : m_points) point.age += seconds;
    std::erase_if(m_points, [this](const Point& point) { return point.age >= m_fadeSeconds; });

    // Nothing is added before the first `setPosition`, so the ribbon does not start from the
    // initial position.
    if (m_moved && (m_points.empty() || m_points.back().position.distanceTo(getPosition()) >= m_minSegment)) {
        m_points.push_back({getPosition(), getColor()});
    }
}

void MotionStreak::draw(Canvas& canvas, const Transform& toWorld) {
    // The points are positions in the parent's coordinates, so the node's own transform is taken
    // out again; otherwise the old points would move along with it.
    const Transform parentToWorld = toWorld * getTransformToParent().inverse();
    // `side` is 0 for the ribbon's left edge and 1 for its right.
    const auto edge = [&](size_t index, float side) {
        const Point& point = m_points[index];
        const Vec2 before = m_points[index > 0 ? index - 1 : index].position;
        // The first and last points have one neighbour and stand in for the other themselves.
        const Vec2 after = m_points[std::min(index + 1, m_points.size() - 1)].position;
        const Vec2 ahead = (after - before).normalized();
        // Heading along (1, 0) with a width of 10, side 0 lies at (0, 5) and side 1 at (0, -5).
        const Vec2 outwards = Vec2{ahead.y, -ahead.x} * (m_width * (side - 0.5f));
        // An opacity of 200 at a quarter of the fade time gives 150.
        const auto alpha = static_cast<uint8_t>(getOpacity() * (1 - point.age / m_fadeSeconds));
        return Vertex{parentToWorld.apply(point.position + outwards),
                      point.color.withAlpha(alpha),
                      {side, static_cast<float>(index) / m_points.size()}};
    };
    for (size_t index = 1; index < m_points.size(); ++index) {
        canvas.drawQuad(m_texture, {edge(index - 1, 0), edge(index - 1, 1), edge(index, 1), edge(index, 0)});
    }
}

}  // namespace engine
