#pragma once

#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A fading ribbon along the positions that the node is given. Each stretch keeps the colour that the
/// node had when it was laid.
class MotionStreak : public Creatable<MotionStreak, Node> {
public:
    /// A point is laid each time the node has moved `minSegment` on. Without a texture the ribbon is plain.
    bool init(float fadeSeconds, float minSegment, float width, Rgb color, Texture* texture);

    void setPosition(Vec2 position) override;
    void update(float seconds) override;

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    struct Point {
        Vec2 position;  // in the parent
        Rgb color;
        float age = 0;
    };

    std::vector<Point> m_points;
    Handle<Texture> m_texture;
    float m_fadeSeconds = 0;
    float m_minSegment = 0;
    float m_width = 0;
    bool m_moved = false;
};

}  // namespace engine
