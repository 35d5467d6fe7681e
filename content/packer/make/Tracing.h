#pragma once

#include <vector>

#include "content/packer/paint/Canvas.h"

namespace packer {

/// A closed line of corners, the last joined to the first.
using Contour = std::vector<Point>;

/// The outlines of what is painted on the canvas, half opaque or more, as closed lines in the canvas's
/// coordinates that stray from the painted edge by at most `tolerance` points. Every line keeps the painted
/// area on the same hand, so outer lines and the holes within them run opposite ways. The canvas must
/// leave its border pixels clear.
std::vector<Contour> traceOutlines(const Canvas& canvas, double tolerance);

/// Twice the area that a contour encloses; positive when it turns from the x axis towards the y axis.
double doubleArea(const Contour& contour);

}  // namespace packer
