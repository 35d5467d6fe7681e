// Light and shade: soft shapes for effects, particles and armatures.

#include <cmath>

#include "content/packer/paint/Style.h"

namespace packer {
namespace {

// The last stop is fully faded, so the light runs out at the oval's rim and shows no edge.
void paintHalo(Canvas& canvas, Box box, Colour colour) {
    canvas.fill(oval(box), Brush::outward(box, {colour.lighter(0.6), colour.faded(0.75), colour.faded(0.35),
                                                colour.faded(0.1), colour.faded(0)}));
}

void paintGlow(Canvas& canvas, const Motif& motif) {
    paintHalo(canvas, motif.box, motif.main());
    paintContents(canvas, motif, motif.box.scaled(0.65));
}

void paintSpark(Canvas& canvas, const Motif& motif) {
    const Colour main = motif.main();
    // One brush laid over the whole box serves both stars, so the smaller one takes only the light
    // inner part of the gradient.
    const Brush light = Brush::outward(motif.box, {kWhite, main.lighter(0.5), main});
    paintHalo(canvas, motif.box.scaled(0.85), main.faded(0.8));
    canvas.fill(star(motif.box.scaled(0.5), 8, 0.35), light);
    canvas.fill(star(motif.box, 4, 0.17), light);
    paintContents(canvas, motif, motif.box.scaled(0.5));
}

void paintBlast(Canvas& canvas, const Motif& motif) {
    const Colour main = motif.main();
    paintHalo(canvas, motif.box, main);
    canvas.fill(star(motif.box.scaled(0.96), 11, 0.55), Brush::outward(motif.box, {main.lighter(0.5), main}));
    canvas.fill(star(motif.box.scaled(0.66), 9, 0.55), motif.second(main.lighter(0.6)));
    canvas.fill(star(motif.box.scaled(0.36), 7, 0.6), kWhite);
    paintContents(canvas, motif, motif.box.scaled(0.6));
}

void paintRing(Canvas& canvas, const Motif& motif) {
    // In a box 200 by 200 the line is 9 wide and the circle is inset by 18. The shadow reaches
    // just as far, 18, and so ends at the box's edge.
    const double width = motif.box.shortSide() * 0.045;
    const Box circle = motif.box.inset(width * 2);
    const Shape shape = motif.radius ? rounded(circle, *motif.radius) : oval(circle);
    canvas.shadow(shape, width * 2, motif.main().faded(0.8));
    canvas.stroke(shape, motif.main(), width);
    canvas.stroke(shape, motif.main().lighter(0.8), width * 0.4);
    paintContents(canvas, motif, motif.box.scaled(0.6));
}

void paintRays(Canvas& canvas, const Motif& motif) {
    constexpr int kRays = 12;
    const Colour main = motif.main();
    // A point on the circle that touches the box's sides, in shares of the box: 0 turns gives (1,
    // 0.5), a quarter turn gives (0.5, 1), which is the bottom, as y grows downwards.
    const auto rim = [](double turns) {
        return Point{0.5 + std::cos(turns * kTurn) / 2, 0.5 + std::sin(turns * kTurn) / 2};
    };
    std::vector<Point> corners;
    for (int ray = 0; ray < kRays; ++ray) {
        // Each ray is a triangle from the centre that fills half of its twelfth of the circle: ray
        // 0 spans -7.5 to 7.5 degrees. As every triangle returns to the centre, one polygon holds
        // all the rays.
        corners.insert(corners.end(),
                       {Point{0.5, 0.5}, rim((ray - 0.25) / kRays), rim((ray + 0.25) / kRays)});
    }
    canvas.fill(polygon(motif.box, corners),
                Brush::outward(motif.box, {main.lighter(0.7), main.faded(0.75), main.faded(0)}));
    paintHalo(canvas, motif.box.scaled(0.7), main);
    paintContents(canvas, motif, motif.box.scaled(0.5));
}

/// Runs along the longer side.
void paintBeam(Canvas& canvas, const Motif& motif) {
    const Colour main = motif.main();
    const std::vector section{main.faded(0), main.faded(0.6), main,         kWhite,
                              main,          main.faded(0.6), main.faded(0)};
    // The section must run over the shorter side, so an upright beam is shaded from side to side
    // and any other, a square one included, from top to bottom.
    const bool upright = motif.box.height > motif.box.width;
    canvas.fill(rounded(motif.box, motif.radius.value_or(0)),
                upright ? Brush::across(motif.box, section) : Brush::down(motif.box, section));
    paintContents(canvas, motif, motif.box);
}

void paintOrb(Canvas& canvas, const Motif& motif) {
    const Colour main = motif.main();
    // In a box of 100 the ball is 86 wide, which leaves 7 on each side for a shadow that reaches
    // 6.88.
    const Box ball = motif.box.scaled(0.86);
    canvas.shadow(oval(ball), ball.shortSide() * 0.08, main.faded(0.7));
    // The gradient's box sticks out further at the upper left, which puts its middle at (0.375,
    // 0.325) of the ball, so that the light seems to fall from there.
    canvas.fill(oval(ball), Brush::outward(ball.part(-0.4, -0.45, 1.15, 1.1),
                                           {main.lighter(0.8), main, main.darker(0.4)}));
    canvas.stroke(oval(ball), main.darker(0.6), std::max(1.0, ball.shortSide() * 0.035));
    canvas.fill(oval(ball.part(0.22, 0.1, 0.56, 0.3)), kWhite.faded(0.5));
    paintContents(canvas, motif, ball.scaled(0.76));
}

void paintShadow(Canvas& canvas, const Motif& motif) {
    const Colour main = motif.main();
    // The main colour stands twice so that the core keeps its full strength before the fading
    // begins.
    canvas.fill(oval(motif.box), Brush::outward(motif.box, {main, main, main.faded(0.7), main.faded(0)}));
    paintContents(canvas, motif, motif.box.scaled(0.6));
}

// Name, default colour and painter. The colour is used when a phrase gives none.
constexpr Style kStyles[]{
    {"glow", "gold", paintGlow}, {"spark", "gold", paintSpark},     {"blast", "orange", paintBlast},
    {"ring", "cyan", paintRing}, {"rays", "gold", paintRays},       {"beam", "cyan", paintBeam},
    {"orb", "blue", paintOrb},   {"shadow", "ink/45", paintShadow},
};

}  // namespace

std::span<const Style> effectStyles() {
    return kStyles;
}

}  // namespace packer
