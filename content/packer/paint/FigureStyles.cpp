// Emoji as the faces of heroes, monsters, items and buildings, and the few things that no emoji shows.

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

/// What a creature's stage of growth adds: it stands larger, on a deeper colour, spreads wings from its
/// second form on and wears a crown in its third.
struct Growth {
    double size;
    double depth;
    bool wings;
    bool crown;
};
constexpr Growth kGrowth[]{{1, 0, false, false}, {1.1, 0.16, true, false}, {1.16, 0.3, true, true}};

const Growth& growthOf(const Motif& motif) {
    return kGrowth[std::clamp(motif.form, 1, 3) - 1];
}

Colour groundOf(const Motif& motif) {
    return motif.main().darker(growthOf(motif).depth);
}

/// The upper right corner of a face, where a portrait or a medal shows what its creature carries.
Box carriedCorner(Box face) {
    return face.part(0.6, -0.02, 1.04, 0.42);
}

/// The first emoji fills the face; a second, something that a grown creature carries, stands in the box
/// `carried`, clear of the marks that screens lay on an icon's left side and its foot.
void paintCreature(Canvas& canvas, const Motif& motif, Box face, Box carried) {
    const Growth& growth = growthOf(motif);
    if (growth.wings) {
        paintEmoji(canvas, "🪽", face.part(0.56, -0.04, 1.1, 0.5));
        paintMirroredEmoji(canvas, "🪽", face.part(-0.1, -0.04, 0.44, 0.5));
    }
    Motif body = motif;
    body.emoji.resize(std::min<size_t>(motif.emoji.size(), 1));
    paintContents(canvas, body, face.scaled(growth.size));
    const Colour rim = motif.main().darker(0.75);
    if (growth.crown) paintSticker(canvas, "👑", face.part(0.27, -0.22, 0.73, 0.2), rim);
    if (motif.emoji.size() > 1) paintSticker(canvas, motif.emoji[1], carried, rim);
}

/// A square with a sunburst, as the screens frame an icon; `inside` paints what stands on it.
void paintTile(Canvas& canvas, const Motif& motif, Colour rim, const std::function<void(Box)>& inside) {
    const Box body = motif.box.inset(1);
    const Shape shape = rounded(body, motif.radius.value_or(body.shortSide() * 0.15));
    canvas.within(shape, [&] {
        paintSunburst(canvas, body, groundOf(motif));
        inside(body.scaled(0.84));
    });
    canvas.stroke(shape, rim, 2);
}

void paintPortrait(Canvas& canvas, const Motif& motif) {
    paintTile(canvas, motif, motif.second(motif.main().darker(0.65)),
              [&](Box face) { paintCreature(canvas, motif, face, carriedCorner(face)); });
}

/// The motif's caption alone, for styles that paint their own thing in place of emoji.
void paintCaptionOf(Canvas& canvas, const Motif& motif, Box room) {
    Motif caption = motif;
    caption.emoji.clear();
    paintContents(canvas, caption, room);
}

/// A treasure chest in the second colour, with bands of the third, on a tile of the first.
void paintChest(Canvas& canvas, const Motif& motif) {
    const Colour material = motif.second(colour("brown"));
    const Colour bands = motif.colours.size() > 2 ? motif.colours[2] : material.darker(0.4);
    paintTile(canvas, motif, motif.main().darker(0.65), [&](Box room) {
        const Box chest = room.part(0.04, 0.1, 0.96, 0.96);
        canvas.fill(oval(chest.part(0.04, 0.86, 0.96, 1.04)), kInk.faded(0.35));
        const Box lid = paintCandy(canvas, chest.part(0, 0, 1, 0.5), material.lighter(0.12),
                                   [](Box box) { return rounded(box, box.height * 0.45); });
        const Box base = paintCandy(canvas, chest.part(0, 0.42, 1, 0.96), material,
                                    [](Box box) { return rounded(box, box.height * 0.12); });
        const Colour edge = bands.darker(0.55);
        const auto band = [&](Box box) {
            canvas.fill(rectangle(box), Brush::down(box, {bands.lighter(0.45), bands, bands.darker(0.2)}));
            canvas.stroke(rectangle(box), edge, std::max(1.0, box.height / 30));
        };
        for (const double left : {0.14, 0.76}) {
            band(lid.part(left, 0.04, left + 0.1, 1.2));
            band(base.part(left, -0.1, left + 0.1, 1));
        }
        band(chest.part(0.02, 0.4, 0.98, 0.5));
        const Box lock = chest.part(0.39, 0.33, 0.61, 0.63);
        canvas.fill(rounded(lock, lock.width * 0.22), Brush::down(lock, {bands.lighter(0.6), bands}));
        canvas.stroke(rounded(lock, lock.width * 0.22), edge, std::max(1.0, lock.width / 14));
        canvas.fill(oval(lock.part(0.36, 0.22, 0.64, 0.5)), kInk);
        canvas.fill(polygon(lock, {{0.43, 0.4}, {0.57, 0.4}, {0.62, 0.78}, {0.38, 0.78}}), kInk);
        paintCaptionOf(canvas, motif, room);
    });
}

/// A rune stone with the emoji carved into it, glowing in the main colour.
void paintRune(Canvas& canvas, const Motif& motif) {
    const Colour stone = motif.second(colour("slate"));
    paintTile(canvas, motif, motif.main().darker(0.65), [&](Box room) {
        const Box slab = room.part(0.12, 0.02, 0.88, 0.98);
        const Box face = paintCandy(canvas, slab, stone, [](Box box) {
            return polygon(box,
                           {{0.5, 0}, {0.94, 0.16}, {1, 0.6}, {0.76, 1}, {0.24, 1}, {0, 0.6}, {0.06, 0.16}});
        });
        canvas.fill(oval(face.scaled(0.9)),
                    Brush::outward(face, {motif.main().faded(0.45), motif.main().faded(0)}));
        if (!motif.emoji.empty()) paintCarving(canvas, motif.emoji.front(), face.scaled(0.7), motif.main());
        paintCaptionOf(canvas, motif, room);
    });
}

void paintMedal(Canvas& canvas, const Motif& motif) {
    const Box rim = paintCandy(canvas, motif.box, motif.second(motif.main().lighter(0.25)), oval);
    const Box face = rim.scaled(0.86);
    canvas.within(oval(face), [&] { paintSunburst(canvas, face, groundOf(motif)); });
    canvas.stroke(oval(face), motif.main().darker(0.55), std::max(1.0, face.shortSide() / 55));
    const Box inner = face.scaled(0.86);
    paintCreature(canvas, motif, inner, carriedCorner(inner));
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
    const Colour main = groundOf(motif);
    const Box ground = motif.box.part(0.14, 0.8, 0.86, 0.99);
    canvas.fill(oval(motif.box),
                Brush::outward(motif.box, {main.lighter(0.4).faded(0.7), main.faded(0.4), main.faded(0)}));
    canvas.fill(oval(ground), Brush::outward(ground, {kInk.faded(0.5), kInk.faded(0.35), kInk.faded(0)}));
    // The creature stands a little inside its aura, so that a broad face stays within the table that it
    // stands on.
    paintCreature(canvas, motif, motif.box.part(0.11, 0.17, 0.89, 0.95),
                  motif.box.part(0.62, 0.6, 0.98, 0.96));
}

constexpr Style kStyles[]{
    {"icon", "brown", paintIcon},    {"portrait", "blue", paintPortrait}, {"medal", "blue", paintMedal},
    {"bubble", "cyan", paintBubble}, {"figure", "gold", paintFigure},     {"chest", "green", paintChest},
    {"rune", "blue", paintRune},
};

}  // namespace

std::span<const Style> figureStyles() {
    return kStyles;
}

}  // namespace packer
