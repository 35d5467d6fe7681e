/*
 * Builds ready-made actions from the engine's basic ones. The first six functions only return an
 * action, which does nothing until a node runs it; the last two start theirs on the node they are
 * given and do nothing without one. loopFrames repeats what playFrames builds.
 */
#include "ui/kit/Motion.h"

#include "data/tables/rows/Format.h"
#include "ui/pictures/SpriteFrames.h"

Action blinking(float seconds) {
    return act::forever(act::sequence(act::fadeOut(seconds), act::fadeIn(seconds)));
}

Action pulsing(float seconds, float firstScale, float secondScale) {
    return act::forever(act::sequence(act::scaleTo(seconds, firstScale), act::scaleTo(seconds, secondScale)));
}

Action spinning(float secondsPerTurn) {
    return act::forever(act::rotateBy(secondsPerTurn, 360));
}

// The moves are relative, so a node whose bobbing is stopped halfway stays off its place.
Action bobbing(float seconds, Vec2 offset) {
    return act::forever(act::sequence(act::moveBy(seconds, offset), act::moveBy(seconds, -offset)));
}

// The numbers run from `first` to `first` + `count` - 1: with 1 and 16, from 1 to 16.
Action playFrames(std::string_view prefix, int count, float secondsPerFrame, int first) {
    std::vector<SpriteFrame*> frames;
    for (int number = first; number < first + count; ++number) {
        frames.push_back(findPicture(formatString("%s%d.png", prefix, number)));
    }
    return act::animate(frames, secondsPerFrame);
}

Action loopFrames(std::string_view prefix, int count, float secondsPerFrame, int first) {
    return act::forever(playFrames(prefix, count, secondsPerFrame, first));
}

void CallShakeAction(E_ShakeAction_Type type, Node* node, float stepSeconds, float distance, uint8_t times) {
    if (type != E_ShakeAction_Type::Tremble || !node) return;
    const Action up = act::moveBy(2 * stepSeconds, {0, distance});
    const Action down = act::moveBy(4 * stepSeconds, {0, -2 * distance});
    const Action right = act::moveBy(stepSeconds, {distance, 0});
    const Action left = act::moveBy(2 * stepSeconds, {-2 * distance, 0});
    const Action swing = act::sequence(left, left.reversed());

    // Both tracks last 16 steps and add up to no movement, so that repeats neither drift nor fall
    // out of time. Vertically 2+4+4+4+2 steps move by +1, -2, +2, -2, +1 distances; horizontally
    // 1+4+4+4+2+1 steps move by +1, three swings of 0, -2, +1.
    const Action vertical = act::sequence(up, down, down.reversed(), down, up);
    const Action horizontal = act::sequence(right, swing, swing, swing, left, right);
    node->run(act::repeat(act::spawn(vertical, horizontal), times));
}

void SetLayerAction(Node* node, Flourish kind, float scale) {
    if (!node) return;
    const Action swell = act::scaleTo(0.15f, scale * 1.1f);
    const Action settle = act::scaleTo(0.1f, scale);
    // The order must match the values of Flourish, which index this array.
    const std::array byKind{
        act::sequence(act::scaleTo(0, 0), swell, settle),
        act::sequence(swell, act::scaleTo(0.1f, 0)),
        act::sequence(swell, settle),
        act::forever(act::sequence(swell, settle)),
        act::sequence(act::rotateTo(0.1f, 10), act::rotateTo(0.2f, -10), act::rotateTo(0.1f, 0)),
        act::rotateBy(0.5f, 360),
    };
    // A value beyond the last entry starts nothing.
    if (const size_t index = static_cast<size_t>(kind); index < byKind.size()) node->run(byKind[index]);
}
