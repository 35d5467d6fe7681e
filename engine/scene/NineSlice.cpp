/*
 * Draws a frame as a three by three grid of pieces. Each axis is cut at four places, once in the
 * picture and once in the content size, and draw pairs the two lists piece by piece. Edges stretch
 * along one axis and the middle along both.
 */
#include "engine/scene/NineSlice.h"

#include <algorithm>

namespace engine {
namespace {

using Cuts = std::array<float, 4>;

Cuts cutsOf(float length, float rim) {
    return {0, rim, length - rim, length};
}

float rimOf(float pictureLength) {
    // Rounded down: a picture 32 wide has rims of 10 and is cut at 0, 10, 22 and 32.
    return std::floor(pictureLength / 3);
}

// In a place too small for both rims, they shrink.
Cuts stretchedCutsOf(float length, float pictureLength) {
    // A width of 12 with rims of 10 is cut at 0, 6, 6 and 12, which leaves the middle column
    // empty.
    return cutsOf(length, std::min(rimOf(pictureLength), length / 2));
}

}  // namespace

NineSlice* NineSlice::createWithFrameName(std::string_view name) {
    return create(requireFrame(name));
}

void NineSlice::setFrame(SpriteFrame* frame) {
    // Read first, because the base call overwrites it with the frame's size.
    const Size size = getContentSize();
    Sprite::setFrame(frame);
    if (!size.isEmpty()) setContentSize(size);
}

void NineSlice::draw(Canvas& canvas, const Transform& toWorld) {
    if (!getFrame()) return;
    const Rect& picture = getFrame()->getArea();
    const Size size = getContentSize();
    const Cuts fromX = cutsOf(picture.size.width, rimOf(picture.size.width));
    const Cuts fromY = cutsOf(picture.size.height, rimOf(picture.size.height));
    const Cuts toX = stretchedCutsOf(size.width, picture.size.width);
    const Cuts toY = stretchedCutsOf(size.height, picture.size.height);
    const Transform flipped = withFlips(toWorld, size);

    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const Rect area = Rect::between(picture.origin + Vec2{fromX[column], fromY[row]},
                                            picture.origin + Vec2{fromX[column + 1], fromY[row + 1]});
            // Rows count down from the top, but y in the node grows upward, hence the subtraction.
            const Rect place = Rect::between({toX[column], size.height - toY[row]},
                                             {toX[column + 1], size.height - toY[row + 1]});
            canvas.drawArea(getTexture(), area, place, flipped, getTint(), getBlend());
        }
    }
}

}  // namespace engine
