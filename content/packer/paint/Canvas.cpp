/*
 * Paints shapes and other canvases onto a cairo image. A shape is a function that lays down a
 * path; `trace` clears the old path and runs it, after which the path is filled, stroked or made
 * the clip. Methods that change the clip or the scale save the context first and restore it
 * afterwards.
 */
#include "content/packer/paint/Canvas.h"

#include <algorithm>

namespace packer {
namespace {

cairo_t* newContext(Extent size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
    cairo_t* context = cairo_create(surface);
    // The context holds its own reference, so the surface lives on until the context is destroyed.
    cairo_surface_destroy(surface);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    return context;
}

}  // namespace

Canvas::Canvas(Extent size) : m_context(newContext(size), cairo_destroy) {}

Extent Canvas::size() const {
    return {cairo_image_surface_get_width(surface()), cairo_image_surface_get_height(surface())};
}

Box Canvas::bounds() const {
    return {0, 0, static_cast<double>(size().width), static_cast<double>(size().height)};
}

void Canvas::trace(const Shape& shape) {
    cairo_new_path(context());
    shape(context());
}

void Canvas::fill(const Shape& shape, const Brush& brush) {
    trace(shape);
    cairo_set_source(context(), brush.pattern());
    cairo_fill(context());
}

void Canvas::stroke(const Shape& shape, const Brush& brush, double width) {
    trace(shape);
    cairo_set_source(context(), brush.pattern());
    cairo_set_line_width(context(), width);
    cairo_stroke(context());
}

void Canvas::shadow(const Shape& shape, double blur, Colour colour) {
    // Faint strokes of growing width add up to a slope; a real blur would cost far more.
    const int rings = std::clamp(static_cast<int>(blur / 2), 3, 12);
    // Half of a stroke's width lies on either side of the outline, so the widest reaches `blur`
    // outwards. A blur of 10 gives 5 rings, 4 to 20 wide, which all overlap near the outline and
    // thin out to one.
    for (int ring = 1; ring <= rings; ++ring)
        stroke(shape, colour.faded(1.0 / rings), 2 * blur * ring / rings);
}

void Canvas::within(const Shape& shape, const std::function<void()>& paint) {
    cairo_save(context());
    trace(shape);
    cairo_clip(context());
    paint();
    cairo_restore(context());
}

// Leaves the context's matrix changed, so callers save and restore around it. Moving before
// scaling keeps the box's corner in canvas units.
void Canvas::fitTo(const Canvas& picture, Box box) {
    cairo_translate(context(), box.x, box.y);
    cairo_scale(context(), box.width / picture.size().width, box.height / picture.size().height);
}

void Canvas::draw(const Canvas& picture, Box box) {
    cairo_save(context());
    fitTo(picture, box);
    cairo_set_source_surface(context(), picture.surface(), 0, 0);
    cairo_paint(context());
    cairo_restore(context());
}

void Canvas::stencil(const Canvas& picture, Box box, const Brush& brush) {
    cairo_save(context());
    // Set before `fitTo`, because cairo fixes a source to the matrix of that moment: the brush
    // keeps canvas coordinates while the picture's opacity is scaled into the box.
    cairo_set_source(context(), brush.pattern());
    fitTo(picture, box);
    cairo_mask_surface(context(), picture.surface(), 0, 0);
    cairo_restore(context());
}

}  // namespace packer
