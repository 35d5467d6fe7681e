#pragma once

#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node whose whole look, children included, can be distorted through a grid laid over the window.
/// `act::shakeGrid` drives it.
class GridNode : public Creatable<GridNode, Node> {
public:
    /// Moves every point of a grid of so many cells by a new random amount of up to `range`.
    void jolt(int columns, int rows, float range);
    void removeGrid();
    bool hasGrid() const { return !m_offsets.empty(); }

protected:
    void drawWithChildren(Canvas& canvas, const Transform& toWorld) override;

private:
    int m_columns = 0;
    int m_rows = 0;
    std::vector<Vec2> m_offsets;
    unsigned m_jolts = 0;
    Handle<Texture> m_surface;
};

}  // namespace engine
