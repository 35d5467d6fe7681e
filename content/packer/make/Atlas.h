#pragma once

#include <span>

#include "content/packer/paint/Picture.h"

namespace packer {

/// Places for many small pictures in one large one, row by row and the tallest first.
struct Atlas {
    /// A mistake when they do not fit the largest texture that phones are sure to take.
    explicit Atlas(std::span<const Extent> pieces);

    Extent size{1, 1};
    std::vector<Box> places;  ///< in the order of the pieces
};

/// `X Y WIDTH HEIGHT`, as sheets and fonts give a place.
std::string toText(Box place);

struct Frame {
    std::string name;
    Picture picture;
};

/// The bytes of a sheet and of its picture, which the sheet calls `pictureFile`.
std::vector<std::string> packSheet(std::span<const Frame> frames, const std::string& pictureFile);

}  // namespace packer
