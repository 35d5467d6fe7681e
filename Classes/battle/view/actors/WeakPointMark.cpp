/*
 * Draws a spinning target ringed by four arrows, clearing earlier pictures on each showing.
 */
#include "battle/view/actors/WeakPointMark.h"

#include "ui/Kit.h"

void WeakPointMark::showAt(Vec2 position) {
    hide();
    setPosition(position);
    addPicture(this, "Weak.png", {})
        ->run(act::forever(act::sequence(act::delay(0.3f), act::rotateBy(0.3f, 90))));

    for (const float degrees : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // 45 degrees gives about (-0.71, -0.71), so that arrow sits down and to the left.
        const Vec2 outward{-std::sin(toRadians(degrees)), -std::cos(toRadians(degrees))};
        addPicture(this, "Triangle.png", outward * 20, {.rotation = degrees})
            ->run(bobbing(0.3f, outward * 15));
    }
}
