/*
 * Packs pictures into rows on one sheet. The Atlas constructor estimates a row width from the
 * total area, fills rows from the tallest piece down, and stores the places under the pieces'
 * original indices. packSheet relies on that shared index to paint a frame and write its line of
 * text for the same place.
 */
#include "content/packer/make/Atlas.h"

#include <cmath>
#include <numeric>

#include "content/packer/source/Text.h"

namespace packer {
namespace {

constexpr int kLargestSide = 4096;
/// Keeps neighbours from bleeding into a piece that is drawn scaled.
constexpr int kGap = 2;

// Aims for a sheet that is nearly square: 16 pieces of 30 by 30 count as 32 * 32 with the gap, so
// the root of 16384 is 128 and the row is 153 wide, enough for four. The widest piece sets the
// lower limit, so that it fits at the start of a row.
int rowWidthFor(std::span<const Extent> pieces) {
    double area = 0;
    int widest = 0;
    for (const Extent piece : pieces) {
        area += (piece.width + kGap) * (piece.height + kGap);
        widest = std::max(widest, piece.width + 2 * kGap);
    }
    return std::clamp(static_cast<int>(std::sqrt(area) * 1.2), widest, kLargestSide);
}

}  // namespace

Atlas::Atlas(std::span<const Extent> pieces) : places(pieces.size()) {
    std::vector<size_t> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return pieces[a].height > pieces[b].height; });

    const int rowWidth = rowWidthFor(pieces);
    Point next{kGap, kGap};
    for (const size_t index : order) {
        const Extent piece = pieces[index];
        // The tallest piece opens a row, so size.height is already the bottom of the finished row,
        // gap included.
        if (next.x + piece.width + kGap > rowWidth) next = {kGap, static_cast<double>(size.height)};
        places[index] = {next.x, next.y, static_cast<double>(piece.width), static_cast<double>(piece.height)};
        next.x += piece.width + kGap;
        size.width = std::max(size.width, static_cast<int>(next.x));
        size.height = std::max(size.height, static_cast<int>(next.y) + piece.height + kGap);
    }
    if (size.height > kLargestSide) throw Mistake("the sheet is full; move large frames to another one");
}

std::string toText(Box place) {
    return toText(place.x) + ' ' + toText(place.y) + ' ' + toText(place.width) + ' ' + toText(place.height);
}

std::vector<std::string> packSheet(std::span<const Frame> frames, const std::string& pictureFile) {
    std::vector<Extent> sizes;
    for (const Frame& frame : frames) sizes.push_back(frame.picture.size());
    const Atlas atlas(sizes);

    Canvas canvas(atlas.size);
    std::string sheet = "picture " + pictureFile + '\n';
    for (size_t index = 0; index < frames.size(); ++index) {
        canvas.draw(frames[index].picture.paint(), atlas.places[index]);
        sheet += "frame " + toText(atlas.places[index]) + ' ' + frames[index].name + '\n';
    }
    return {sheet, canvas.toPng()};
}

}  // namespace packer
