#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {
class SpriteFrame;
}

/// The actions. Durations come first and are seconds; angles are clockwise degrees. An action takes its
/// starting values when it begins, and changes the node through its virtual setters.
///
///     coin->run(act::sequence(act::easeSineOut(act::moveBy(0.3f, {0, 40})), act::removeSelf()));
namespace engine::act {

// Movement. Movements that run on one node at the same time add up.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action place(Vec2 position);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
/// A cubic curve from where the node is; the three points are in the parent's coordinates.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// The same with points relative to where the node is.
Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);
/// A cardinal spline through the points, from the first, with equal time between each two.
Action splineThrough(float seconds, std::vector<Vec2> points, float tension = 0);

// Shape.
/// Takes the shorter way round; exactly half a turn to a larger angle goes clockwise.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float scaleX, float scaleY);
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float factorX, float factorY);
Action skewTo(float seconds, float degreesX, float degreesY);

// Look.
Action fadeTo(float seconds, uint8_t opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action tintTo(float seconds, Rgb color);
Action tintBy(float seconds, int red, int green, int blue);
/// Hides and shows the node `blinks` times, and leaves its visibility as it was.
Action blink(float seconds, int blinks);
Action show();
Action hide();
Action toggleVisibility();

// For one kind of node; on any other they only take their time.
/// Shows the frames on a `Sprite` one after another, and stays on the last. Null frames are left out.
Action animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame);
/// Fills a `ProgressBar`.
Action progressTo(float seconds, float percent);
Action progressFromTo(float seconds, float fromPercent, float toPercent);
/// Jolts each point of a `GridNode`'s grid by up to `range` every frame. The last jolt stays until
/// `removeGrid`.
Action shakeGrid(float seconds, int columns, int rows, float range);
Action removeGrid();

// Flow.
Action delay(float seconds);
Action call(std::function<void()> callback);
/// Calls back with the node that runs the action.
Action callWithNode(std::function<void(Node*)> callback);
/// Removes the node from its parent, with clean-up.
Action removeSelf();
/// Calls back every frame with the progress from 0 to 1, for what no other action changes.
Action tween(float seconds, std::function<void(float progress)> apply);

/// One after another. When a step stops the action or removes the node, the instant steps right behind
/// it still happen, so `sequence(removeSelf(), call(...))` calls.
Action sequence(std::vector<Action> actions);
template <class... More>
Action sequence(const Action& first, const More&... more) {
    return sequence(std::vector<Action>{first, more...});
}
/// All at once, for as long as the longest takes.
Action spawn(std::vector<Action> actions);
template <class... More>
Action spawn(const Action& first, const More&... more) {
    return spawn(std::vector<Action>{first, more...});
}
Action repeat(Action action, int times);
Action forever(Action action);
/// Short for `sequence(delay(seconds), call(callback))`.
Action after(float seconds, std::function<void()> callback);

// Easing: the same action at a varying pace. `rate` is the power of the curve.
Action easeIn(Action action, float rate = 2);
Action easeOut(Action action, float rate = 2);
Action easeInOut(Action action, float rate = 2);
Action easeSineIn(Action action);
Action easeSineOut(Action action);
Action easeSineInOut(Action action);
Action easeExponentialIn(Action action);
Action easeExponentialOut(Action action);
Action easeElasticOut(Action action, float period = 0.3f);
Action easeElasticInOut(Action action, float period = 0.3f);

}  // namespace engine::act
