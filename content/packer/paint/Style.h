#pragma once

#include <span>
#include <string_view>

#include "content/packer/paint/Canvas.h"

namespace packer {

/// What a style is asked to paint.
struct Motif {
    Box box;
    std::vector<Colour> colours;  ///< never empty
    std::vector<std::string> emoji;
    std::string caption;
    std::optional<double> radius;
    std::optional<double> textSize;
    std::optional<Colour> textColour;
    int form = 1;       ///< a creature's stage of growth, from 1
    bool studs = true;  ///< a frame's gold studs at its corners

    Colour main() const { return colours.front(); }
    Colour second(Colour fallback) const { return colours.size() > 1 ? colours[1] : fallback; }
};

/// A way of painting a picture, by the name that manifests use.
struct Style {
    std::string_view name;
    std::string_view defaultColour;
    void (*paint)(Canvas&, const Motif&);
};

std::span<const Style> widgetStyles();
std::span<const Style> figureStyles();
std::span<const Style> sceneryStyles();
std::span<const Style> effectStyles();

/// The motif's emoji and caption in `room`: side by side if it is wide, else one above the other.
void paintContents(Canvas& canvas, const Motif& motif, Box room);

/// The look that ties the styles together: a soft shadow, a dark outline, a darker lip below a face
/// lit from above, and a sheen. Returns the box of the face.
Box paintCandy(Canvas& canvas, Box box, Colour colour, const std::function<Shape(Box)>& shapeOf);

}  // namespace packer
