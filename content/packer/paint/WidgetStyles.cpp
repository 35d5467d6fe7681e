// The pieces that screens are built from.

#include "content/packer/paint/Lettering.h"
#include "content/packer/paint/Style.h"

namespace packer {
namespace {

// A radius from the motif is taken as it is, without the limit `most`. Otherwise 0.22 and 18 give
// 13.2 for a short side of 60, and 18 for one of 200.
double cornerRadius(const Motif& motif, double share, double most) {
    return motif.radius.value_or(std::min(motif.box.shortSide() * share, most));
}

/// A raised rim of some width just inside the box.
void paintRim(Canvas& canvas, Box box, double radius, double width, Colour colour) {
    // The middle line of the rim. The radius shrinks by as much as the box, so that the corners
    // keep a common centre and the stroke just reaches the box's edge.
    const Shape middle = rounded(box.inset(width / 2), radius - width / 2);
    canvas.stroke(middle, colour.darker(0.7), width);
    // Leaves 1.5 of the dark stroke on either side. Below a width of 6 it takes half the width
    // instead, so that a thin rim still shows its colour.
    canvas.stroke(middle, Brush::down(box, {colour.lighter(0.35), colour, colour.darker(0.15)}),
                  std::max(width - 3, width / 2));
    canvas.stroke(rounded(box.inset(width * 0.38), radius - width * 0.38),
                  Brush::down(box, {kWhite.faded(0.55), kWhite.faded(0.08)}), width * 0.14);
}

/// A surface that lies deeper than what surrounds it.
void paintHollow(Canvas& canvas, Box box, double radius, const Brush& brush, double depth) {
    const Shape shape = rounded(box, radius);
    canvas.fill(shape, brush);
    // The clip keeps the shadow from spilling over the surroundings.
    canvas.within(shape,
                  [&] { canvas.shadow(rounded(box.moved(0, depth / 4), radius), depth, kInk.faded(0.3)); });
}

// Pale colours shade into sand, others into a darker tone of their own. The parameter hides the
// function `colour`, hence the `packer::`.
Brush paper(Box box, Colour colour) {
    return colour.isPale()
               ? Brush::down(box, {colour.lighter(0.4), colour.mixed(packer::colour("sand"), 0.35)})
               : Brush::down(box, {colour.lighter(0.14), colour.darker(0.2)});
}

void paintPanel(Canvas& canvas, const Motif& motif) {
    // Small panels get thinner lines: a short side of 24 gives 2.
    const double edge = std::min(3.0, motif.box.shortSide() / 12);
    // Raised a little to leave more room for the shadow below: with an edge of 3 there is 2.9
    // above the body and 4.9 under it.
    const Box body = motif.box.inset(edge * 1.3).moved(0, -edge / 3);
    const double radius = cornerRadius(motif, 0.22, 18);
    const Colour border = motif.second(motif.main().isPale() ? colour("brown") : motif.main().darker(0.6));
    canvas.shadow(rounded(body.moved(0, edge / 2), radius), edge);
    canvas.fill(rounded(body, radius), paper(body, motif.main()));
    canvas.stroke(rounded(body.inset(edge), radius - edge),
                  Brush::down(body, {kWhite.faded(0.55), kWhite.faded(0.1)}), edge * 0.7);
    canvas.stroke(rounded(body, radius), border, edge);
    paintContents(canvas, motif, body.inset(2 * edge));
}

void paintFrame(Canvas& canvas, const Motif& motif) {
    const double rim = std::min(16.0, motif.box.shortSide() / 8);
    const Box body = motif.box.inset(rim / 4);
    const double radius = cornerRadius(motif, 0.2, 30);
    canvas.shadow(rounded(body, radius), rim / 4);
    // Reaches 1 under the rim, which is painted next and covers the join.
    paintHollow(canvas, body.inset(rim - 1), radius - rim, paper(body, motif.main()), rim / 2);
    paintRim(canvas, body, radius, rim, motif.second(colour("#c27a3a")));
    if (motif.studs) {
        // Puts the studs on the rim's middle line where it rounds the corner. Halfway round, an
        // arc is about 0.29 of its radius (1 less the cosine of 45 degrees) from both sides. Rim
        // 16 and radius 30 give a middle radius of 22, so the inset is 8 + 6.38.
        const Box studs = body.inset(rim / 2 + std::max(radius - rim / 2, 0.0) * 0.29);
        for (const Point corner : {studs.at(0, 0), studs.at(1, 0), studs.at(0, 1), studs.at(1, 1)}) {
            paintCandy(canvas, Box::around(corner, rim * 1.35, rim * 1.35), colour("gold"), oval);
        }
    }
    paintContents(canvas, motif, body.inset(rim * 1.5));
}

void paintPlate(Canvas& canvas, const Motif& motif) {
    const Box body = motif.box.inset(1);
    const double radius = cornerRadius(motif, 0.5, 16);
    // The depth shrinks with the plate: a short side of 18 gives 3.
    paintHollow(canvas, body, radius, motif.main(), std::min(4.0, body.shortSide() / 6));
    canvas.stroke(rounded(body, radius), motif.second(kWhite.faded(0.28)), 1.5);
    paintContents(canvas, motif, body.inset(body.shortSide() * 0.06));
}

void paintRibbon(Canvas& canvas, const Motif& motif) {
    // Follows the height, so that long ribbons don't get long tails: 400 by 50 gives 0.0875 of the
    // width. The limit of 0.2 keeps a short ribbon's front wide enough.
    const double tail = std::min(motif.box.height * 0.7 / motif.box.width, 0.2);
    const Colour back = motif.main().darker(0.25);
    // The tails come first because the front covers their inner halves: each is 1.6 `tail` wide
    // and the front begins at 0.8. The corner at 0.28 cuts the notch.
    paintCandy(canvas, motif.box.part(0, 0.24, 1.6 * tail, 1), back, [](Box box) {
        return polygon(box, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0.28, 0.5}});
    });
    paintCandy(canvas, motif.box.part(1 - 1.6 * tail, 0.24, 1, 1), back, [](Box box) {
        return polygon(box, {{0, 0}, {1, 0}, {0.72, 0.5}, {1, 1}, {0, 1}});
    });
    const Box face = paintCandy(canvas, motif.box.part(tail * 0.8, 0, 1 - tail * 0.8, 0.86), motif.main(),
                                [](Box box) { return rounded(box, box.height * 0.14); });
    const Box trim = face.inset(face.height * 0.1);
    canvas.stroke(rounded(trim, face.height * 0.08), motif.second(colour("gold")).faded(0.75), 1.2);
    paintContents(canvas, motif, trim);
}

void paintButton(Canvas& canvas, const Motif& motif) {
    const double radius = cornerRadius(motif, 0.3, 22);
    const Box face =
        paintCandy(canvas, motif.box, motif.main(), [=](Box box) { return rounded(box, radius); });
    // Uses the face rather than the box, so that the contents are centred above the lip.
    paintContents(canvas, motif, face.inset(face.shortSide() * 0.09));
}

void paintRound(Canvas& canvas, const Motif& motif) {
    // The glossy body serves as the ring here, in the second colour; the face in the main colour
    // is laid over it.
    const Box rim = paintCandy(canvas, motif.box, motif.second(colour("gold")), oval);
    const Box face = rim.inset(rim.shortSide() * 0.075);
    const Colour main = motif.main();
    canvas.fill(oval(face), Brush::down(face, {main.lighter(0.35), main, main.darker(0.25)}));
    canvas.stroke(oval(face), main.darker(0.6), std::max(1.0, face.shortSide() / 50));
    const bool both = !motif.caption.empty() && !motif.emoji.empty();
    // Emoji and caption together get nearly the whole box, so the caption may lie across the ring.
    // One alone stays inside the face.
    paintContents(canvas, motif, both ? motif.box.part(0.06, 0.14, 0.94, 0.96) : face.scaled(0.82));
}

void paintTab(Canvas& canvas, const Motif& motif) {
    // A button whose lower corners lie below the picture.
    const double radius = cornerRadius(motif, 0.32, 20);
    Box tall = motif.box;
    // More than the radius, so that the lower curves and the lip fall outside the clip. That is
    // also why the contents are placed by the motif's box and not by the returned face.
    tall.height += radius + 8;
    canvas.within(rectangle(motif.box), [&] {
        paintCandy(canvas, tall, motif.main(), [=](Box box) { return rounded(box, radius); });
    });
    paintContents(canvas, motif, motif.box.inset(motif.box.shortSide() * 0.14).moved(0, 2));
}

void paintBar(Canvas& canvas, const Motif& motif) {
    const Box body = motif.box.inset(0.5);
    const Shape shape = rounded(body, cornerRadius(motif, 0.5, 16));
    // All the motif's colours run along the bar; the light and shade on top are the same for any
    // of them.
    canvas.fill(shape, Brush::across(body, motif.colours));
    canvas.fill(shape, Brush::down(body, {kWhite.faded(0.35), kWhite.faded(0), kInk.faded(0.25)}));
    const Box sheen = body.inset(body.shortSide() * 0.16);
    // The radius is far too large on purpose: `rounded` cuts it down to round ends.
    canvas.fill(rounded(sheen.part(0, 0, 1, 0.35), body.height), kWhite.faded(0.4));
    canvas.stroke(shape, motif.main().darker(0.55), 1);
    paintContents(canvas, motif, body);
}

void paintBadge(Canvas& canvas, const Motif& motif) {
    // The height as radius gives round ends, and a circle if the box is square.
    const Box face =
        paintCandy(canvas, motif.box, motif.main(), [](Box box) { return rounded(box, box.height); });
    paintContents(canvas, motif, face.scaled(motif.emoji.empty() ? 0.95 : 0.8));
}

void paintSeal(Canvas& canvas, const Motif& motif) {
    const Box face = paintCandy(canvas, motif.box, motif.main(), [](Box box) { return star(box, 14, 0.84); });
    paintContents(canvas, motif, face.scaled(0.7));
}

// Shared by the slot and its border, whose sizes must agree. A short side of 40 gives 3; the
// limits are reached below about 27 and at 120.
double slotRim(const Motif& motif) {
    return std::clamp(motif.box.shortSide() * 0.075, 2.0, 9.0);
}

void paintBorder(Canvas& canvas, const Motif& motif) {
    paintRim(canvas, motif.box.inset(0.5), cornerRadius(motif, 0.17, 20), slotRim(motif), motif.main());
    paintContents(canvas, motif, motif.box.inset(slotRim(motif) * 1.7));
}

// The main colour is the rim's and the second the floor's. The hollow ends under the middle of the
// rim, so that no gap shows between them.
void paintSlot(Canvas& canvas, const Motif& motif) {
    const Colour floor = motif.second(motif.main().darker(0.45));
    const Box inside = motif.box.inset(slotRim(motif) / 2);
    paintHollow(canvas, inside, cornerRadius(motif, 0.17, 20) - slotRim(motif) / 2,
                Brush::outward(inside.scaled(1.3), {floor.lighter(0.3), floor.darker(0.2)}),
                slotRim(motif) * 1.3);
    // Paints the rim over the hollow's edge and then the contents, so they must not be painted
    // here as well.
    paintBorder(canvas, motif);
}

void paintArrow(Canvas& canvas, const Motif& motif) {
    const bool upright = motif.box.height > motif.box.width;
    // The head's share of the length. In a box of 100 by 40 it is 0.3, so the head is 30 long and
    // 40 wide; the limit leaves a shaft on short arrows.
    const double head =
        std::min(0.55, 0.75 * motif.box.shortSide() / std::max(motif.box.width, motif.box.height));
    std::vector<Point> corners{{0, 0.28},     {1 - head, 0.28}, {1 - head, 0}, {1, 0.5},
                               {1 - head, 1}, {1 - head, 0.72}, {0, 0.72}};
    if (upright) {
        // Turns the arrow to point up: the tip at (1, 0.5) goes to (0.5, 0). The new point is
        // complete before it is assigned, so y is worked out from the old x. A square box keeps
        // the arrow that points right.
        for (Point& corner : corners) corner = {corner.y, 1 - corner.x};
    }
    const Box face =
        paintCandy(canvas, motif.box, motif.main(), [&](Box box) { return polygon(box, corners); });
    paintContents(canvas, motif, face.scaled(0.6));
}

void paintStar(Canvas& canvas, const Motif& motif) {
    // Five points leave a gap at the bottom of their circle, so the circle is made larger and lower.
    const Box face = paintCandy(canvas, motif.box, motif.main(),
                                [](Box box) { return star(box.part(-0.02, 0, 1.02, 1.1), 5, 0.52); });
    paintContents(canvas, motif, face.part(0.25, 0.3, 0.75, 0.85));
}

// Here the main colour is for the letters. The second takes its place in the copy, where
// paintContents darkens it to go with the caption.
void paintText(Canvas& canvas, const Motif& motif) {
    Motif art = motif;
    art.textColour = motif.textColour.value_or(motif.main());
    // Setting a size avoids paintContents' limit, so that the letters can grow with the box.
    art.textSize = motif.textSize.value_or(motif.box.height);
    art.colours = {motif.second(motif.main())};
    paintContents(canvas, art, motif.box);
}

void paintSolid(Canvas& canvas, const Motif& motif) {
    canvas.fill(rounded(motif.box, motif.radius.value_or(0)), Brush::down(motif.box, motif.colours));
    paintContents(canvas, motif, motif.box.scaled(0.9));
}

void paintDisc(Canvas& canvas, const Motif& motif) {
    canvas.fill(oval(motif.box), Brush::down(motif.box, motif.colours));
    paintContents(canvas, motif, motif.box.scaled(0.72));
}

void paintStrip(Canvas& canvas, const Motif& motif) {
    const Colour main = motif.main();
    // The ends are the same colour at no opacity, so the strip fades without changing its hue.
    canvas.fill(rectangle(motif.box),
                Brush::across(motif.box, {main.faded(0), main, main, main, main.faded(0)}));
    paintContents(canvas, motif, motif.box.scaled(0.9));
}

void paintClear(Canvas& canvas, const Motif& motif) {
    paintContents(canvas, motif, motif.box);
}

constexpr Style kStyles[]{
    {"panel", "cream", paintPanel}, {"frame", "cream", paintFrame},    {"plate", "ink/55", paintPlate},
    {"ribbon", "red", paintRibbon}, {"button", "orange", paintButton}, {"round", "blue", paintRound},
    {"tab", "blue", paintTab},      {"bar", "green", paintBar},        {"badge", "red", paintBadge},
    {"seal", "red", paintSeal},     {"slot", "sand", paintSlot},       {"border", "gold", paintBorder},
    {"arrow", "gold", paintArrow},  {"star", "gold", paintStar},       {"text", "gold", paintText},
    {"solid", "white", paintSolid}, {"disc", "white", paintDisc},      {"strip", "ink/60", paintStrip},
    {"clear", "ink", paintClear},
};

}  // namespace

// Valid for the whole run, as the table has static storage.
std::span<const Style> widgetStyles() {
    return kStyles;
}

}  // namespace packer
