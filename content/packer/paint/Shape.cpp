/*
 * Builds outlines as functions that keep their own copy of the box and add to a cairo path when
 * called; filling, stroking and clipping are left to the caller. Each outline is a closed sub-path
 * of its own, so several can share one path without lines between them. A star is a polygon whose
 * corners are worked out as shares of the box.
 */
#include "content/packer/paint/Shape.h"

#include <cmath>

namespace packer {

Shape rectangle(Box box) {
    return [=](cairo_t* context) { cairo_rectangle(context, box.x, box.y, box.width, box.height); };
}

Shape rounded(Box box, double radius) {
    // A radius that is too large gives round ends, a negative one square corners: 50 in a box of
    // 100 by 40 becomes 20.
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
        // Undoes the scaling but keeps the path, so that a later stroke has an even width.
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
        // Tips and inner corners alternate, beginning with a tip at the top.
        const double radius = (corner % 2 == 0 ? 1 : waist) / 2;
        const double angle = kTurn * corner / (2 * points);
        corners.push_back({0.5 + radius * std::sin(angle), 0.5 - radius * std::cos(angle)});
    }
    return polygon(box, std::move(corners));
}

}  // namespace packer
