#pragma once

// The outlines that pictures are painted with, and the boxes that they are fitted to.

#include <cairo.h>

#include <algorithm>
#include <functional>
#include <numbers>
#include <vector>

#include "content/packer/source/Phrase.h"

namespace packer {

inline constexpr double kTurn = 2 * std::numbers::pi;

/// A rectangle on a canvas, where y points down.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Box around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }
    double shortSide() const { return std::min(width, height); }
    /// The point at these shares of the width and the height.
    Point at(double across, double down) const { return {x + width * across, y + height * down}; }
    Point centre() const { return at(0.5, 0.5); }
    /// The part between these shares of the width and the height.
    Box part(double left, double top, double right, double bottom) const {
        return {x + width * left, y + height * top, width * (right - left), height * (bottom - top)};
    }
    Box inset(double by) const {
        return around(centre(), std::max(width - 2 * by, 0.5), std::max(height - 2 * by, 0.5));
    }
    Box scaled(double by) const { return around(centre(), width * by, height * by); }
    Box moved(double right, double down) const { return {x + right, y + down, width, height}; }
};

/// Adds an outline to the current path.
using Shape = std::function<void(cairo_t*)>;

Shape rectangle(Box box);
Shape rounded(Box box, double radius);
Shape oval(Box box);
/// The corners are shares of the box's width and height.
Shape polygon(Box box, std::vector<Point> corners);
/// `waist` is the share of the radius at which the points meet.
Shape star(Box box, int points, double waist);

}  // namespace packer
