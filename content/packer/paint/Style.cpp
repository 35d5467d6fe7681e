/*
 * Holds what the styles share: the layout of emoji and caption in a room, and the glossy raised
 * body. A style usually paints its body first and then calls paintContents, often with a room cut
 * from the face that paintCandy returns.
 */
#include "content/packer/paint/Style.h"

#include "content/packer/paint/Lettering.h"

namespace packer {
namespace {

constexpr double kLargestCaption = 40;

void paintEmojiRow(Canvas& canvas, const Motif& motif, Box room) {
    const double count = static_cast<double>(motif.emoji.size());
    const double side = std::min(room.height, room.width / count);
    // The first cell lies half a row left of the middle: three emoji of side 20 are centred at
    // -20, 0 and 20.
    Box cell = Box::around(room.centre(), side, side).moved(-side * (count - 1) / 2, 0);
    for (const std::string& emoji : motif.emoji) {
        paintSticker(canvas, emoji, cell, motif.main().darker(0.75));
        cell.x += side;
    }
}

}  // namespace

void paintContents(Canvas& canvas, const Motif& motif, Box room) {
    Box emojiRoom = room;
    Box captionRoom = room;
    if (!motif.emoji.empty() && !motif.caption.empty()) {
        const bool wide = room.width > 1.8 * room.height;
        // Makes the emoji's part square: in a room of 200 by 50 it is 0.25 of the width.
        const double share = room.height / room.width;
        emojiRoom = wide ? room.part(0, 0, share, 1) : room.part(0, 0, 1, 0.8);
        captionRoom = wide ? room.part(share, 0, 1, 1) : room.part(-0.06, 0.68, 1.06, 1.04);
    }
    if (!motif.emoji.empty()) paintEmojiRow(canvas, motif, emojiRoom);
    paintCaption(canvas, motif.caption, captionRoom,
                 motif.textSize.value_or(std::min(captionRoom.height * 0.72, kLargestCaption)),
                 motif.textColour.value_or(kWhite), motif.main().darker(0.75));
}

// `shapeOf` is called with several boxes, so the outline must follow from the box that it is
// given.
Box paintCandy(Canvas& canvas, Box box, Colour colour, const std::function<Shape(Box)>& shapeOf) {
    const double unit = std::clamp(box.shortSide() / 32, 0.4, 2.2);
    const Box body = box.inset(1.6 * unit).moved(0, -0.4 * unit);
    Box face = body;
    // Shorter at the bottom only, which leaves the darker body visible as the lip.
    face.height = std::max(face.height - 2 * unit, 0.5);

    canvas.shadow(shapeOf(body.moved(0, 0.6 * unit)), 1.5 * unit);
    canvas.stroke(shapeOf(body), colour.darker(0.72), 2 * unit);
    canvas.fill(shapeOf(body), colour.darker(0.35));
    canvas.within(shapeOf(body), [&] {
        canvas.fill(shapeOf(face), Brush::down(face, {colour.lighter(0.38), colour, colour.darker(0.08)}));
        canvas.stroke(shapeOf(face), Brush::down(face, {kWhite.faded(0.65), kWhite.faded(0.05)}), 1.6 * unit);
    });
    canvas.within(shapeOf(face), [&] {
        const Box upper = face.part(-0.25, -0.5, 1.25, 0.48);
        canvas.fill(oval(upper), kWhite.faded(0.14));
    });
    return face;
}

}  // namespace packer
