// Emoji as the faces of heroes, monsters, items and buildings.

#include "content/packer/paint/Lettering.h"
#include "content/packer/paint/Style.h"

namespace packer {
namespace {

void paintSunburst(Canvas& canvas, Box box, Colour colour) {
    canvas.fill(rectangle(box),
                Brush::outward(box.scaled(1.4), {colour.lighter(0.6), colour, colour.darker(0.35)}));
    canvas.fill(star(box.scaled(2.2), 12, 0.2), kWhite.faded(0.14));
}

void paintIcon(Canvas& canvas, const Motif& motif) {
    paintContents(canvas, motif, motif.box.scaled(0.97));
}

/// The first emoji fills the face; a second, something that a grown creature carries, stands in its upper
/// right corner, clear of the marks that screens lay on an icon's left side and its foot.
void paintCreature(Canvas& canvas, const Motif& motif, Box face) {
    Motif body = motif;
    body.emoji.resize(std::min<size_t>(motif.emoji.size(), 1));
    paintContents(canvas, body, face);
    if (motif.emoji.size() > 1) {
        paintSticker(canvas, motif.emoji[1], face.part(0.6, -0.02, 1.04, 0.42), motif.main().darker(0.75));
    }
}

void paintPortrait(Canvas& canvas, const Motif& motif) {
    const Box body = motif.box.inset(1);
    const Shape shape = rounded(body, motif.radius.value_or(body.shortSide() * 0.15));
    canvas.within(shape, [&] {
        paintSunburst(canvas, body, motif.main());
        paintCreature(canvas, motif, body.scaled(0.84));
    });
    canvas.stroke(shape, motif.second(motif.main().darker(0.65)), 2);
}

void paintMedal(Canvas& canvas, const Motif& motif) {
    const Box rim = paintCandy(canvas, motif.box, motif.second(motif.main().lighter(0.25)), oval);
    const Box face = rim.scaled(0.86);
    canvas.within(oval(face), [&] { paintSunburst(canvas, face, motif.main()); });
    canvas.stroke(oval(face), motif.main().darker(0.55), std::max(1.0, face.shortSide() / 55));
    paintCreature(canvas, motif, face.scaled(0.86));
}

void paintBubble(Canvas& canvas, const Motif& motif) {
    const Box body = motif.box.scaled(0.96);
    const Colour main = motif.main();
    paintContents(canvas, motif, body.scaled(0.68));
    canvas.fill(oval(body), Brush::outward(body, {main.faded(0), main.faded(0), main.faded(0),
                                                  main.faded(0.08), main.faded(0.25), main.faded(0.85)}));
    canvas.stroke(oval(body), main.lighter(0.5), body.shortSide() * 0.03);
    canvas.fill(oval(body.part(0.2, 0.13, 0.4, 0.26)), kWhite.faded(0.65));
    canvas.fill(oval(body.part(0.14, 0.29, 0.2, 0.35)), kWhite.faded(0.5));
}

/// The first emoji stands on the ground in its aura; a second is something that it carries.
void paintFigure(Canvas& canvas, const Motif& motif) {
    const Colour main = motif.main();
    const Box ground = motif.box.part(0.14, 0.8, 0.86, 0.99);
    canvas.fill(oval(motif.box),
                Brush::outward(motif.box, {main.lighter(0.4).faded(0.7), main.faded(0.4), main.faded(0)}));
    canvas.fill(oval(ground), Brush::outward(ground, {kInk.faded(0.5), kInk.faded(0.35), kInk.faded(0)}));
    Motif body = motif;
    body.emoji.resize(std::min<size_t>(motif.emoji.size(), 1));
    paintContents(canvas, body, motif.box.part(0.06, 0.07, 0.94, 0.95));
    if (motif.emoji.size() > 1) {
        paintSticker(canvas, motif.emoji[1], motif.box.part(0.62, 0.6, 0.98, 0.96), main.darker(0.75));
    }
}

constexpr Style kStyles[]{
    {"icon", "brown", paintIcon},    {"portrait", "blue", paintPortrait}, {"medal", "blue", paintMedal},
    {"bubble", "cyan", paintBubble}, {"figure", "gold", paintFigure},
};

}  // namespace

std::span<const Style> figureStyles() {
    return kStyles;
}

}  // namespace packer
