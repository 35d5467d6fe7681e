// The actions that change a node themselves.

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/ProgressBar.h"

namespace engine::act {
namespace {

using Apply = std::function<void(float progress)>;
using Reverse = std::function<Action()>;
using Path = std::function<Vec2(float progress)>;

constexpr float kFullTurn = 360;

// `prepare` notes the starting values, and returns what applies a progress: 0 to 1, or a little beyond
// under an elastic easing.
Action timed(float seconds, std::function<Apply(Node&)> prepare, Reverse reverse = {}) {
    // prepare runs at each begin, and what it returns belongs to that run alone. Starting values
    // must be read there: read earlier, they would date from when the action was made and be
    // shared by all nodes that run it.
    const auto begin = [seconds, prepare = std::move(prepare)](const Action::Stage& stage) {
        return [seconds, apply = prepare(stage.node)](double elapsed) {
            // Without a length the progress is 1 at once, which avoids dividing by zero. Nothing
            // is clamped, so what is applied must cope with values beyond 1.
            apply(seconds > 0 ? static_cast<float>(elapsed / seconds) : 1);
        };
    };
    return {seconds, begin, std::move(reverse)};
}

template <class Kind>
Action timedOn(float seconds, std::function<Apply(Kind&)> prepare, Reverse reverse = {}) {
    // The kind of node is known only when the action begins. On another kind the step does nothing
    // but the duration stays, so a sequence keeps its timing.
    const auto prepareIfKind = [prepare = std::move(prepare)](Node& node) -> Apply {
        if (auto* kind = dynamic_cast<Kind*>(&node)) return prepare(*kind);
        return [](float) {};
    };
    return timed(seconds, prepareIfKind, std::move(reverse));
}

Action instant(std::function<void(Node&)> effect, Reverse reverse = {}) {
    const auto prepare = [effect = std::move(effect)](Node& node) {
        return [&node, effect](float) { effect(node); };
    };
    return timed(0, prepare, std::move(reverse));
}

Vec2 mix(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

// Takes ints because a target may lie outside the range of a channel. Without the clamp the cast
// would wrap: 300 would become 44 instead of 255.
uint8_t mixChannel(int from, int to, float progress) {
    const long value = std::lround(std::lerp(static_cast<float>(from), static_cast<float>(to), progress));
    return static_cast<uint8_t>(std::clamp<long>(value, 0, UINT8_MAX));
}

// Whatever else moves the node meanwhile shifts the rest of the path, so movements add up.
Action along(float seconds, std::function<Path(Vec2 start)> pathFrom, Reverse reverse = {}) {
    const auto prepare = [pathFrom = std::move(pathFrom)](Node& node) {
        return [&node, path = pathFrom(node.getPosition()), left = node.getPosition(),
                shift = Vec2{}](float progress) mutable {
            // Whatever the node moved since the last call was done by others. If the path leads
            // from 0 to 100 and something else adds 5 on the way, shift becomes 5 and the node
            // ends at 105.
            shift += node.getPosition() - left;
            node.setPosition(path(progress) + shift);
            // Read back instead of reusing the sum, so that a setter which alters the value is not
            // taken for a movement by others.
            left = node.getPosition();
        };
    };
    return timed(seconds, prepare, std::move(reverse));
}

Path line(Vec2 from, Vec2 to) {
    return [=](float progress) { return mix(from, to, progress); };
}

Path hops(Vec2 from, Vec2 to, float height, int jumps) {
    return [=](float progress) {
        // The fraction of the current jump, whose arc is 0 at both ends and full in the middle.
        // With 2 jumps of height 40, progress 0.25 is 40 up and 0.5 is back on the line.
        const float inJump = std::fmod(progress * static_cast<float>(jumps), 1.0f);
        return mix(from, to, progress) + Vec2{0, 4 * height * inJump * (1 - inJump)};
    };
}

Path bezier(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) {
    return [=](float progress) {
        // Mixes neighbouring points until one is left. For x values 0, 0, 100 and 100 at 0.5,
        // middle is 50, its two sides give 25 and 75, and the result is 50.
        const Vec2 middle = mix(control1, control2, progress);
        return mix(mix(mix(from, control1, progress), middle, progress),
                   mix(middle, mix(control2, to, progress), progress), progress);
    };
}

// Each stretch of a cardinal spline is a cubic curve that leaves and arrives parallel to the line
// between the neighbouring points.
Path cardinalSpline(const std::vector<Vec2>& points, float tension) {
    return [=](float progress) {
        const int last = static_cast<int>(points.size()) - 1;
        // An index past either end gives the end point, so the outer points count as their own
        // neighbours. At progress 1 from is already the last index, and from + 1 needs this too.
        const auto point = [&](int index) { return points[static_cast<size_t>(std::clamp(index, 0, last))]; };
        const auto handle = [&](int index) {
            // For x values 0, 60 and 120 without tension, the handle at the middle point is 120 /
            // 6 = 20. Tension 1 makes all handles zero and the stretches straight.
            return (point(index + 1) - point(index - 1)) * ((1 - tension) / 6);
        };
        const float stretches = progress * static_cast<float>(last);
        // The whole part picks the stretch and the rest is the progress on it: with three points,
        // 0.75 becomes 1.5, halfway along the second.
        const int from = static_cast<int>(stretches);
        return bezier(point(from), point(from) + handle(from), point(from + 1) - handle(from + 1),
                      point(from + 1))(stretches - static_cast<float>(from));
    };
}

Apply rotating(Node& node, float from, float to) {
    return [&node, from, to](float progress) { node.setRotation(std::lerp(from, to, progress)); };
}

Apply scaling(Node& node, Vec2 to) {
    return [&node, from = node.givenScale(), to](float progress) {
        const Vec2 scale = mix(from, to, progress);
        node.setScaleX(scale.x);
        node.setScaleY(scale.y);
    };
}

Action fading(float seconds, uint8_t opacity, Reverse reverse) {
    const auto prepare = [opacity](Node& node) {
        return [&node, from = node.getOpacity(), opacity](float progress) {
            node.setOpacity(mixChannel(from, opacity, progress));
        };
    };
    return timed(seconds, prepare, std::move(reverse));
}

// The targets are ints so that tintBy can aim past the range. From 200 by 100 the aim is 300, and
// the channel stays at 255 from progress 0.55 on.
Apply tinting(Node& node, int red, int green, int blue) {
    return [=, &node, from = node.getColor()](float progress) {
        node.setColor({mixChannel(from.r, red, progress), mixChannel(from.g, green, progress),
                       mixChannel(from.b, blue, progress)});
    };
}

Apply filling(ProgressBar& bar, float from, float to) {
    return [&bar, from, to](float progress) { bar.setPercentage(std::lerp(from, to, progress)); };
}

}  // namespace

Action moveTo(float seconds, Vec2 position) {
    return along(seconds, [=](Vec2 start) { return line(start, position); });
}

Action moveBy(float seconds, Vec2 offset) {
    return along(
        seconds, [=](Vec2 start) { return line(start, start + offset); },
        [=] { return moveBy(seconds, -offset); });
}

Action place(Vec2 position) {
    // Does not go through along. A movement running at the same time sees the jump as a shift and
    // goes on from there.
    return instant([=](Node& node) { node.setPosition(position); });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps) {
    return along(
        seconds, [=](Vec2 start) { return hops(start, start + offset, height, jumps); },
        [=] { return jumpBy(seconds, -offset, height, jumps); });
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps) {
    return along(seconds, [=](Vec2 start) { return hops(start, position, height, jumps); });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    return along(seconds, [=](Vec2 start) { return bezier(start, control1, control2, end); });
}

Action bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
    // The way back starts at the end, so the control points swap and are measured from there: 10,
    // 30 and end 40 become -10, -30 and -40.
    return along(
        seconds, [=](Vec2 start) { return bezier(start, start + control1, start + control2, start + end); },
        [=] { return bezierBy(seconds, control2 - end, control1 - end, -end); });
}

Action splineThrough(float seconds, std::vector<Vec2> points, float tension) {
    // cardinalSpline needs at least one point, so without any only the time passes.
    if (points.empty()) return delay(seconds);
    return along(
        seconds, [=](Vec2) { return cardinalSpline(points, tension); },
        [=] { return splineThrough(seconds, std::vector<Vec2>(points.rbegin(), points.rend()), tension); });
}

Action rotateTo(float seconds, float degrees) {
    return timed(seconds, [=](Node& node) {
        const float from = std::fmod(node.getRotation(), kFullTurn);
        float to = degrees;
        // From 350 to 10 the difference is -340, so the target becomes 370 and the node turns 20
        // clockwise. Its rotation then stays 370, which the fmod of a later rotateTo takes back to
        // 10.
        if (to - from > kFullTurn / 2) to -= kFullTurn;
        if (to - from < -kFullTurn / 2) to += kFullTurn;
        return rotating(node, from, to);
    });
}

Action rotateBy(float seconds, float degrees) {
    return timed(
        seconds, [=](Node& node) { return rotating(node, node.getRotation(), node.getRotation() + degrees); },
        [=] { return rotateBy(seconds, -degrees); });
}

Action scaleTo(float seconds, float scale) {
    return scaleTo(seconds, scale, scale);
}

Action scaleTo(float seconds, float scaleX, float scaleY) {
    return timed(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action scaleBy(float seconds, float factor) {
    return scaleBy(seconds, factor, factor);
}

Action scaleBy(float seconds, float factorX, float factorY) {
    return timed(
        seconds,
        [=](Node& node) {
            // The factor applies to the scale at the begin: 2 by 1.5 leads to 3, and the reverse,
            // 1 / 1.5, leads back to 2.
            const Vec2 from = node.givenScale();
            return scaling(node, {from.x * factorX, from.y * factorY});
        },
        [=] { return scaleBy(seconds, 1 / factorX, 1 / factorY); });
}

Action skewTo(float seconds, float degreesX, float degreesY) {
    return timed(seconds, [to = Vec2{degreesX, degreesY}](Node& node) {
        return [&node, from = node.getSkew(), to](float progress) { node.setSkew(mix(from, to, progress)); };
    });
}

Action fadeTo(float seconds, uint8_t opacity) {
    return fading(seconds, opacity, {});
}

Action fadeIn(float seconds) {
    // The opposite is wrapped in a function because fadeIn and fadeOut, calling each other
    // directly, would never end.
    return fading(seconds, kOpaque, [=] { return fadeOut(seconds); });
}

Action fadeOut(float seconds) {
    return fading(seconds, 0, [=] { return fadeIn(seconds); });
}

Action tintTo(float seconds, Rgb color) {
    return timed(seconds, [=](Node& node) { return tinting(node, color.r, color.g, color.b); });
}

Action tintBy(float seconds, int red, int green, int blue) {
    const auto prepare = [=](Node& node) {
        const Rgb from = node.getColor();
        return tinting(node, from.r + red, from.g + green, from.b + blue);
    };
    return timed(seconds, prepare, [=] { return tintBy(seconds, -red, -green, -blue); });
}

Action blink(float seconds, int blinks) {
    return timed(seconds, [=](Node& node) {
        return [&node, blinks, wasVisible = node.isVisible()](float progress) {
            // Each blink hides the node first and then shows it. With 2 blinks, progress 0.2 gives
            // 0.4, hidden, and 0.4 gives 0.8, visible.
            const float inBlink = std::fmod(progress * static_cast<float>(blinks), 1.0f);
            // The fraction is 0 again at the end, which would leave the node hidden, so the noted
            // visibility is put back.
            node.setVisible(progress >= 1 ? wasVisible : inBlink > 0.5f);
        };
    });
}

Action show() {
    return instant([](Node& node) { node.setVisible(true); }, hide);
}

Action hide() {
    return instant([](Node& node) { node.setVisible(false); }, show);
}

Action toggleVisibility() {
    return instant([](Node& node) { node.setVisible(!node.isVisible()); });
}

Action animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame) {
    std::vector<Handle<SpriteFrame>> kept(frames.begin(), frames.end());
    std::erase(kept, nullptr);
    if (kept.empty()) return {};

    const auto count = static_cast<float>(kept.size());
    const auto prepare = [kept, count](Sprite& sprite) {
        return [&sprite, kept, count](float progress) {
            // With 4 frames, progress 0.5 gives index 2. Progress 1 would give 4, past the end,
            // and is held at 3.
            sprite.setFrame(kept[static_cast<size_t>(std::clamp(progress * count, 0.0f, count - 1))]);
        };
    };
    return timedOn<Sprite>(count * secondsPerFrame, prepare, [=] {
        return animate(std::vector<SpriteFrame*>(kept.rbegin(), kept.rend()), secondsPerFrame);
    });
}

Action progressTo(float seconds, float percent) {
    return timedOn<ProgressBar>(seconds,
                                [=](ProgressBar& bar) { return filling(bar, bar.getPercentage(), percent); });
}

Action progressFromTo(float seconds, float fromPercent, float toPercent) {
    return timedOn<ProgressBar>(
        seconds, [=](ProgressBar& bar) { return filling(bar, fromPercent, toPercent); },
        [=] { return progressFromTo(seconds, toPercent, fromPercent); });
}

Action shakeGrid(float seconds, int columns, int rows, float range) {
    // The progress is ignored: each call of the step jolts with the full range, whatever the
    // easing.
    return timedOn<GridNode>(
        seconds, [=](GridNode& node) { return [=, &node](float) { node.jolt(columns, rows, range); }; });
}

Action removeGrid() {
    return timedOn<GridNode>(0, [](GridNode& node) { return [&node](float) { node.removeGrid(); }; });
}

Action delay(float seconds) {
    return tween(seconds, [](float) {});
}

Action call(std::function<void()> callback) {
    // Calling an empty function would throw, so it becomes the action that does nothing.
    if (!callback) return {};
    return instant([callback = std::move(callback)](Node&) { callback(); });
}

Action callWithNode(std::function<void(Node*)> callback) {
    if (!callback) return {};
    return instant([callback = std::move(callback)](Node& node) { callback(&node); });
}

Action removeSelf() {
    return instant(&Node::removeFromParent);
}

Action tween(float seconds, std::function<void(float progress)> apply) {
    // Each begin gets its own copy of the callback, so values it holds and changes start afresh
    // with each run.
    return timed(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

}  // namespace engine::act
