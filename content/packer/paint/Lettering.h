#pragma once

#include <string>

#include "content/packer/paint/Canvas.h"

namespace packer {

/// A text as outlines, at some size, with the top left corner of its line box at the origin.
class Lettering {
public:
    /// Lines are centred. A character that the font lacks is a mistake.
    Lettering(const std::string& text, double size);

    static bool canDraw(const std::string& text);

    double width() const { return m_width; }
    double height() const { return m_height; }
    /// From the top of the first line.
    double baseline() const { return m_baseline; }
    /// Where the letters leave ink, from the same corner. A letter such as an f or a J may reach past the
    /// line box.
    Box ink() const { return m_ink; }

    struct Look {
        Colour top = kWhite;
        Colour bottom = kWhite;
        Colour outline = kInk;
        double outlineWidth = 0;  ///< how far it shows around the letters
        double weight = 0;        ///< how much thicker than the font's own the strokes are
        double drop = 0;          ///< how far the outline is drawn out downwards
    };
    void paint(Canvas& canvas, Point corner, const Look& look) const;

private:
    Shape shapeAt(Point corner) const;

    std::shared_ptr<cairo_path_t> m_path;
    double m_width = 0;
    double m_height = 0;
    double m_baseline = 0;
    Box m_ink;
};

/// Bold outlined letters in the middle of the box, at `size` or as much smaller as they need to fit.
void paintCaption(Canvas& canvas, const std::string& text, Box box, double size, Colour face, Colour outline);

/// An emoji as large as fits the box, in its middle.
void paintEmoji(Canvas& canvas, const std::string& emoji, Box box);

/// The same with an even rim of a colour around it, like a sticker.
void paintSticker(Canvas& canvas, const std::string& emoji, Box box, Colour rim);

/// The emoji's outline cut into the surface below and filled with a glow, like a carved sign.
void paintCarving(Canvas& canvas, const std::string& emoji, Box box, Colour glow);

/// The emoji mirrored left to right.
void paintMirroredEmoji(Canvas& canvas, const std::string& emoji, Box box);

}  // namespace packer
