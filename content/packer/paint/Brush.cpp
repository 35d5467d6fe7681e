/*
 * Wraps cairo patterns as brushes: the factories create a gradient's geometry, and the private
 * constructor takes ownership of it and adds the colours.
 */
#include "content/packer/paint/Brush.h"

#include <algorithm>

namespace packer {

Brush::Brush(Colour colour)
    : Brush(cairo_pattern_create_rgba(colour.red, colour.green, colour.blue, colour.alpha), {}) {}

Brush::Brush(cairo_pattern_t* pattern, const std::vector<Colour>& colours)
    : m_pattern(pattern, cairo_pattern_destroy) {
    // Three colours land at 0, 0.5 and 1. The lower limit of 1 keeps a single colour from dividing
    // by zero.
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
    // The matrix leads from canvas to pattern, so a point first loses the centre, then is scaled:
    // in a box 40 wide, the right edge becomes 20 * 2 / 40 = 1.
    cairo_matrix_t toUnitCircle;
    cairo_matrix_init_scale(&toUnitCircle, 2 / box.width, 2 / box.height);
    cairo_matrix_translate(&toUnitCircle, -box.centre().x, -box.centre().y);
    cairo_pattern_set_matrix(brush.pattern(), &toUnitCircle);
    return brush;
}

}  // namespace packer
