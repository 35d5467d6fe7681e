/*
 * Builds small moves from relative steps that add up to zero, so repeating them causes no drift;
 * one that is cut short leaves its node displaced.
 */
#include "battle/view/actors/Moves.h"

Action swing(float beat, Vec2 reach) {
    return act::sequence(act::moveBy(beat, reach), act::moveBy(2 * beat, reach * -2),
                         act::moveBy(beat, reach));
}

Action idleBob(float beat) {
    return act::forever(act::sequence(act::moveBy(beat, {0, 4}), act::moveBy(2 * beat, {0, -8}),
                                      act::delay(2 * beat), act::moveBy(beat, {0, 4})));
}

Action hop(float height, float upSeconds, float downSeconds) {
    return act::sequence(act::moveBy(upSeconds, {0, height}), act::moveBy(downSeconds, {0, -height}));
}
