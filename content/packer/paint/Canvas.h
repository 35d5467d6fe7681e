#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <numbers>
#include <string>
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

/// A plain colour or a gradient through evenly spaced colours.
class Brush {
public:
    Brush(Colour colour);
    static Brush down(Box box, const std::vector<Colour>& colours);
    static Brush across(Box box, const std::vector<Colour>& colours);
    /// From the centre to the oval that touches the box.
    static Brush outward(Box box, const std::vector<Colour>& colours);

    cairo_pattern_t* pattern() const { return m_pattern.get(); }

private:
    Brush(cairo_pattern_t* pattern, const std::vector<Colour>& colours);

    std::shared_ptr<cairo_pattern_t> m_pattern;
};

/// A picture being painted, transparent at first.
class Canvas {
public:
    explicit Canvas(Extent size);

    Extent size() const;
    Box bounds() const;
    cairo_t* context() const { return m_context.get(); }
    cairo_surface_t* surface() const { return cairo_get_target(context()); }

    void fill(const Shape& shape, const Brush& brush);
    void stroke(const Shape& shape, const Brush& brush, double width);
    /// A soft shadow that reaches `blur` beyond the shape.
    void shadow(const Shape& shape, double blur, Colour colour = kInk.faded(0.4));
    /// Runs `paint` with everything outside the shape protected.
    void within(const Shape& shape, const std::function<void()>& paint);
    /// Stretches another picture over the box.
    void draw(const Canvas& picture, Box box);
    /// Paints the other picture's silhouette over the box.
    void stencil(const Canvas& picture, Box box, const Brush& brush);

    std::string toPng() const;

private:
    void trace(const Shape& shape);
    void fitTo(const Canvas& picture, Box box);

    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> m_context;
};

}  // namespace packer
