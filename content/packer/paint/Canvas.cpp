#include "content/packer/paint/Canvas.h"

#include <cmath>

namespace packer {
namespace {

cairo_t* newContext(Extent size) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.width, size.height);
    cairo_t* context = cairo_create(surface);
    cairo_surface_destroy(surface);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    return context;
}

}  // namespace

Shape rectangle(Box box) {
    return [=](cairo_t* context) { cairo_rectangle(context, box.x, box.y, box.width, box.height); };
}

Shape rounded(Box box, double radius) {
    radius = std::clamp(radius, 0.0, box.shortSide() / 2);
    const Box centres{box.x + radius, box.y + radius, box.width - 2 * radius, box.height - 2 * radius};
    return [=](cairo_t* context) {
        cairo_new_sub_path(context);
        double angle = 0;
        for (const Point centre : {centres.at(1, 1), centres.at(0, 1), centres.at(0, 0), centres.at(1, 0)}) {
            cairo_arc(context, centre.x, centre.y, radius, angle, angle + kTurn / 4);
            angle += kTurn / 4;
        }
        cairo_close_path(context);
    };
}

Shape oval(Box box) {
    return [=](cairo_t* context) {
        cairo_save(context);
        cairo_translate(context, box.centre().x, box.centre().y);
        cairo_scale(context, box.width / 2, box.height / 2);
        cairo_new_sub_path(context);
        cairo_arc(context, 0, 0, 1, 0, kTurn);
        cairo_close_path(context);
        cairo_restore(context);
    };
}

Shape polygon(Box box, std::vector<Point> corners) {
    return [box, corners = std::move(corners)](cairo_t* context) {
        cairo_new_sub_path(context);
        for (const Point corner : corners) {
            const Point point = box.at(corner.x, corner.y);
            cairo_line_to(context, point.x, point.y);
        }
        cairo_close_path(context);
    };
}

Shape star(Box box, int points, double waist) {
    std::vector<Point> corners;
    for (int corner = 0; corner < 2 * points; ++corner) {
        const double radius = (corner % 2 == 0 ? 1 : waist) / 2;
        const double angle = kTurn * corner / (2 * points);
        corners.push_back({0.5 + radius * std::sin(angle), 0.5 - radius * std::cos(angle)});
    }
    return polygon(box, std::move(corners));
}

Brush::Brush(Colour colour)
    : Brush(cairo_pattern_create_rgba(colour.red, colour.green, colour.blue, colour.alpha), {}) {}

Brush::Brush(cairo_pattern_t* pattern, const std::vector<Colour>& colours)
    : m_pattern(pattern, cairo_pattern_destroy) {
    const double steps = std::max(static_cast<double>(colours.size()) - 1, 1.0);
    int step = 0;
    for (const auto& [red, green, blue, alpha] : colours) {
        cairo_pattern_add_color_stop_rgba(pattern, step++ / steps, red, green, blue, alpha);
    }
}

Brush Brush::down(Box box, const std::vector<Colour>& colours) {
    return {cairo_pattern_create_linear(0, box.y, 0, box.y + box.height), colours};
}

Brush Brush::across(Box box, const std::vector<Colour>& colours) {
    return {cairo_pattern_create_linear(box.x, 0, box.x + box.width, 0), colours};
}

Brush Brush::outward(Box box, const std::vector<Colour>& colours) {
    Brush brush(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), colours);
    cairo_matrix_t toUnitCircle;
    cairo_matrix_init_scale(&toUnitCircle, 2 / box.width, 2 / box.height);
    cairo_matrix_translate(&toUnitCircle, -box.centre().x, -box.centre().y);
    cairo_pattern_set_matrix(brush.pattern(), &toUnitCircle);
    return brush;
}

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
    cairo_set_source(context(), brush.pattern());
    fitTo(picture, box);
    cairo_mask_surface(context(), picture.surface(), 0, 0);
    cairo_restore(context());
}

}  // namespace packer
