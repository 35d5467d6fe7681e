/*
 * Paints the node and its children onto a window-sized surface, then draws that surface as a grid
 * of quads with displaced corners. `jolt` sets the displacements, and without them drawing takes
 * the plain path.
 */
#include "engine/scene/GridNode.h"

#include <algorithm>
#include <random>

#include "engine/app/Director.h"
#include "engine/graphics/Canvas.h"

namespace engine {

void GridNode::jolt(int columns, int rows, float range) {
    m_columns = std::max(columns, 1);
    m_rows = std::max(rows, 1);
    // Counts corners, not cells: 4 columns by 3 rows need 5 * 4 = 20 offsets.
    m_offsets.resize(static_cast<size_t>((m_columns + 1) * (m_rows + 1)));

    // Numbers of its own: a mere look must not use up the game's.
    std::mt19937 numbers(++m_jolts);
    std::uniform_real_distribution<float> share(-1, 1);
    for (Vec2& offset : m_offsets) offset = Vec2{share(numbers), share(numbers)} * range;
}

void GridNode::removeGrid() {
    m_offsets.clear();
    m_surface.reset();
}

void GridNode::drawWithChildren(Canvas& canvas, const Transform& toWorld) {
    if (!hasGrid()) return Node::drawWithChildren(canvas, toWorld);

    // Made at the first distorted drawing and reused until `removeGrid`.
    if (!m_surface) m_surface = Texture::create(Director::getWindowSize());
    Canvas undistorted;
    Node::drawWithChildren(undistorted, toWorld);
    undistorted.paintOnto(*m_surface, Rgba{});

    const Size size = m_surface->getSize();
    // Corners are stored row by row: with 4 columns, column 2 of row 1 is offset 1 * 5 + 2 = 7.
    // Neighbouring cells share them, so no gaps open. The texture's vertical share is flipped, as
    // its rows run downwards.
    const auto point = [&](int column, int row) {
        const Vec2 share{static_cast<float>(column) / m_columns, static_cast<float>(row) / m_rows};
        const Vec2 offset = m_offsets[static_cast<size_t>(row * (m_columns + 1) + column)];
        return Vertex{Vec2{share.x * size.width, share.y * size.height} + offset,
                      colors::kWhite.withAlpha(kOpaque),
                      {share.x, 1 - share.y}};
    };
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            canvas.drawQuad(m_surface, {point(column, row), point(column + 1, row),
                                        point(column + 1, row + 1), point(column, row + 1)});
        }
    }
}

}  // namespace engine
