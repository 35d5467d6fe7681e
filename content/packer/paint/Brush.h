#pragma once

#include <cairo.h>

#include <memory>
#include <vector>

#include "content/packer/paint/Shape.h"

namespace packer {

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

}  // namespace packer
