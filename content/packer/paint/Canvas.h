#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "content/packer/paint/Brush.h"
#include "content/packer/paint/Shape.h"

namespace packer {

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
