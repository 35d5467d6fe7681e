/*
 * Turns a list of named motions into a pose at a given moment. The constructor resolves the names
 * to functions from the stock table, and at() runs them in turn on one fresh pose. They multiply
 * scale and opacity and add to position and turn, so they combine, and their order in the list
 * does not matter.
 */
#include "content/packer/make/Motion.h"

#include <cmath>

#include "content/packer/paint/Canvas.h"
#include "content/packer/source/Text.h"

namespace packer {
namespace {

/// From 0 to 1 while `share` goes from `start` to `end`.
double during(double share, double start, double end) {
    // `end` has to be greater than `start`. A share of 0.15 between 0 and 0.2 gives 0.75.
    return std::clamp((share - start) / (end - start), 0.0, 1.0);
}

double easeOut(double share) {
    // Fast at first, then slowing: half of the time already gives 0.875.
    return 1 - std::pow(1 - share, 3);
}

double overshoot(double share) {
    // Starts at 0 and ends at 1, but peaks at about 1.1 when the share is near 0.58, which gives
    // `pop` its bounce.
    return 1 + 2.7 * std::pow(share - 1, 3) + 1.7 * std::pow(share - 1, 2);
}

double wave(double share) {
    return std::sin(share * kTurn);
}

/// From 0 up to 1 and down again.
double arch(double share) {
    return std::sin(share * kTurn / 2);
}

void resize(Pose& pose, double across, double up) {
    pose.scale = {pose.scale.x * across, pose.scale.y * up};
}

void resize(Pose& pose, double factor) {
    resize(pose, factor, factor);
}

void shift(Pose& pose, Point way, double share) {
    pose.position = {pose.position.x + way.x * share, pose.position.y + way.y * share};
}

struct Stock {
    std::string_view name;
    void (*apply)(Pose&, double share, Point travel);
};

// The share runs from 0 to 1 within one round. Motions in end at the resting pose: `slide` starts
// at minus the travel and reaches 0 at a share of 0.35. Motions out start from rest, as `fly` does
// on its way to the full travel. The lambdas capture nothing, which lets them become plain
// function pointers.
constexpr Stock kStock[]{
    // These end as they began, so they loop.
    {"still", [](Pose&, double, Point) {}},
    {"pulse", [](Pose& pose, double t, Point) { resize(pose, 1 + 0.1 * wave(t)); }},
    {"breathe", [](Pose& pose, double t, Point) { resize(pose, 1 - 0.02 * wave(t), 1 + 0.035 * wave(t)); }},
    {"bob",
     [](Pose& pose, double t, Point) {
         shift(pose, {0, 7}, wave(t));
     }},
    {"hop",
     [](Pose& pose, double t, Point) {
         // arch() does not go below 0, so a hop stays on one side of the rest position, where a
         // bob swings to both.
         shift(pose, {0, 26}, arch(t));
     }},
    {"sway", [](Pose& pose, double t, Point) { pose.turn += 9 * wave(t); }},
    {"shake", [](Pose& pose, double t, Point) { pose.turn += 13 * wave(4 * t) * arch(t); }},
    {"spin", [](Pose& pose, double t, Point) { pose.turn += 360 * t; }},
    {"backspin", [](Pose& pose, double t, Point) { pose.turn -= 360 * t; }},
    {"blink", [](Pose& pose, double t, Point) { pose.opacity *= 1 - 0.75 * arch(t); }},
    {"flash", [](Pose& pose, double t, Point) { pose.opacity *= arch(t); }},
    {"orbit",
     [](Pose& pose, double t, Point way) {
         // The quarter round between the two waves makes an ellipse around the rest position; it
         // starts at way.y, not at the centre.
         shift(pose, {way.x * wave(t), way.y * wave(t + 0.25)}, 1);
     }},
    // Ways in.
    {"appear", [](Pose& pose, double t, Point) { pose.opacity *= during(t, 0, 0.2); }},
    {"pop", [](Pose& pose, double t, Point) { resize(pose, overshoot(during(t, 0, 0.3))); }},
    {"stamp", [](Pose& pose, double t, Point) { resize(pose, 3 - 2 * easeOut(during(t, 0, 0.25))); }},
    {"grow", [](Pose& pose, double t, Point) { resize(pose, easeOut(t)); }},
    {"slide", [](Pose& pose, double t, Point way) { shift(pose, way, easeOut(during(t, 0, 0.35)) - 1); }},
    // Ways out.
    {"vanish", [](Pose& pose, double t, Point) { pose.opacity *= 1 - during(t, 0.7, 1); }},
    {"shrink", [](Pose& pose, double t, Point) { resize(pose, 1 - t * t); }},
    {"fly", [](Pose& pose, double t, Point way) { shift(pose, way, easeOut(t)); }},
    {"burst",
     [](Pose& pose, double t, Point) {
         // Grows from 0.2 to 1.4 of the size, and fades once 0.4 of the time has gone.
         resize(pose, 0.2 + 1.2 * easeOut(t));
         pose.opacity *= 1 - during(t, 0.4, 1);
     }},
};

}  // namespace

Motion::Motion(const std::string& names, Point travel) : m_travel(travel) {
    for (const std::string& item : split(names, ',')) {
        const auto sides = split(item, '*');
        // A missing `*` means one round. Text that is no number becomes 0 and is refused with the
        // other counts that are not positive; a fraction such as `spin*0.5` is allowed and stops
        // partway.
        const double repeats = sides.size() == 1 ? 1 : toNumber(sides.back()).value_or(0);
        if (repeats <= 0 || sides.size() > 2) throw Mistake("expected MOTION*TIMES, not " + quote(item));
        m_steps.push_back({named(kStock, sides.front(), "motion").apply, repeats});
    }
}

Pose Motion::at(double share) const {
    Pose pose;
    for (const Step& step : m_steps) {
        // With two repeats, a share of 0.75 is 1.5 rounds and so 0.5 of the second; a share of 1
        // is 2 rounds and gives 1, not 0. At a share of 0 the maximum keeps the result at 0.
        const double rounds = share * step.repeats;
        // The end of a round counts as its end, not as the start of the next.
        step.apply(pose, rounds - std::max(std::ceil(rounds) - 1, 0.0), m_travel);
    }
    return pose;
}

}  // namespace packer
