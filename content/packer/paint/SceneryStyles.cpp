// Whole backgrounds, and what drifts over them.

#include <cmath>
#include <random>

#include "content/packer/paint/Lettering.h"
#include "content/packer/paint/Style.h"

namespace packer {
namespace {

/// Chance that depends on the motif only, so that a picture is the same in every build.
class Dice {
public:
    // Only the width, the first colour's red, the last colour's green and the number of emoji make
    // the seed, so motifs that agree in these get the same chances whatever their height or
    // caption. The sum loses its fraction: width 640, red 0.5, green 0.25 and two emoji give
    // 1265.25, hence 1265.
    explicit Dice(const Motif& motif)
        : m_engine(static_cast<unsigned>(motif.box.width + 997 * motif.main().red +
                                         499 * motif.colours.back().green +
                                         static_cast<double>(motif.emoji.size()))) {}

    // Uses the engine's raw numbers, whose sequence the C++ standard fixes, where its
    // distributions may differ between libraries. There are 1000 steps, so `high` itself is not
    // reached. Each call uses up one number: a call added or moved changes everything that is
    // drawn after it.
    double between(double low, double high) {
        return std::lerp(low, high, static_cast<double>(m_engine() % 1000) / 1000);
    }

private:
    std::mt19937 m_engine;
};

// A flat bar with round ends and three ovals that overlap it. All turn the same way, so cairo's
// default winding rule fills them as one piece; a stroke would show the lines inside.
Shape cloud(Box box) {
    return [=](cairo_t* context) {
        rounded(box.part(0, 0.5, 1, 1), box.height)(context);
        oval(box.part(0.14, 0.22, 0.48, 0.9))(context);
        oval(box.part(0.34, 0, 0.74, 0.9))(context);
        oval(box.part(0.6, 0.3, 0.88, 0.9))(context);
    };
}

/// Everything below a gentle wave around the height `level`, a share of the box.
Shape hills(Box box, double level, double swell, Dice& dice) {
    constexpr int kSteps = 48;
    // Two numbers are drawn for each range of hills, so ranges painted with the same dice differ
    // in shape.
    const double phase = dice.between(0, kTurn);
    const double waves = dice.between(0.8, 1.5);
    // Starts with the two lower corners, right then left, so that the wave can run from left to
    // right and the polygon closes down the right side.
    std::vector<Point> corners{{1, 1}, {0, 1}};
    for (int step = 0; step <= kSteps; ++step) {
        const double across = static_cast<double>(step) / kSteps;
        const double angle = phase + across * waves * kTurn;
        // The second, faster sine breaks the regularity. Together they stray from `level` by at
        // most 1.35 times `swell`: level 0.33 and swell 0.035 stay between about 0.28 and 0.38.
        corners.push_back({across, level + swell * (std::sin(angle) + 0.35 * std::sin(2.3 * angle))});
    }
    return polygon(box, std::move(corners));
}

void paintVignette(Canvas& canvas, Box box, double strength) {
    // The clear stops are ink as well, so that only the opacity changes on the way out and the
    // middle keeps its colours.
    canvas.fill(rectangle(box),
                Brush::outward(box.scaled(1.5), {kInk.faded(0), kInk.faded(0), kInk.faded(strength)}));
}

/// Clouds by day and stars by night. The sky tiles across: what leaves one side comes in at the other, so
/// that copies side by side join without a seam.
void paintHeavens(Canvas& canvas, Box box, Colour sky, Dice& dice) {
    canvas.fill(rectangle(box), Brush::down(box, {sky.darker(0.12), sky.lighter(0.15), sky.lighter(0.55)}));
    // Decided by the sum of the three parts: 0.1, 0.2 and 0.4 make 0.7, a night; 0.4, 0.7 and 1
    // make 2.1, a day.
    const bool night = sky.red + sky.green + sky.blue < 1.3;
    const int count = night ? 40 : 5;
    for (int index = 0; index < count; ++index) {
        // Each has its own slot across the sky, which prevents bunching: the third of five clouds
        // lands between 0.44 and 0.56 of the width.
        const Point centre = box.at((index + dice.between(0.2, 0.8)) / count, dice.between(0.1, 0.75));
        const Colour tint = kWhite.faded(dice.between(0.45, 0.85));
        // Stars have a fixed range of sizes, while clouds grow with the box.
        const double width = night ? dice.between(5, 15) : box.width * dice.between(0.12, 0.24);
        canvas.within(rectangle(box), [&] {
            // In a box from 0 to 400, a cloud of width 60 around 390 loses its last 20 at the
            // right edge; the copy around -10 shows them at the left. The dice are thrown before
            // this loop because the copies must be alike.
            for (const double shift : {-box.width, 0.0, box.width}) {
                const Box place = Box::around({centre.x + shift, centre.y}, width, width / (night ? 1 : 2.3));
                canvas.fill(night ? star(place, 4, 0.3) : cloud(place), tint);
            }
        });
    }
}

// `foot` is where the emoji touches the ground. Its box ends 0.06 of the size below that point, so
// it stands within its shadow, which is painted first to lie behind it.
void paintStanding(Canvas& canvas, const std::string& emoji, Point foot, double size) {
    canvas.fill(oval(Box::around(foot, size * 0.75, size * 0.2)), kInk.faded(0.18));
    paintEmoji(canvas, emoji, Box::around({foot.x, foot.y - size * 0.44}, size, size));
}

/// A row of emoji on the horizon and more down both sides; the middle and the lower right corner stay free.
void scatterOverLand(Canvas& canvas, const Motif& motif, Box land, Dice& dice) {
    // Also keeps the remainder in `plant` from dividing by zero.
    if (motif.emoji.empty()) return;
    constexpr int kOnHorizon = 8;
    constexpr int kOnSides = 8;
    const double unit = motif.box.shortSide();
    size_t next = 0;
    // Places are shares of the land, but sizes are shares of the whole picture's short side.
    // `next` runs on through both loops, so the emoji take turns over all the plants.
    const auto plant = [&](double across, double down, double size) {
        paintStanding(canvas, motif.emoji[next++ % motif.emoji.size()], land.at(across, down), unit * size);
    };
    for (int index = 0; index < kOnHorizon; ++index) {
        const double across = (index + dice.between(0.1, 0.9)) / kOnHorizon;
        plant(across, dice.between(0.05, 0.11), dice.between(0.07, 0.1));
    }
    // The right side's lowest plant would stand where screens put a button, and show through a faded one.
    for (int index = 0; index < kOnSides - 1; ++index) {
        // Runs from about 0.30 to 0.86. Lower plants count as nearer: they are larger and, being
        // painted later, cover those behind them.
        const double down = 0.25 + 0.75 * (index + 0.5) / kOnSides;
        const double margin = dice.between(0.02, 0.12);
        plant(index % 2 == 0 ? margin : 1 - margin, down, 0.09 + 0.07 * down);
    }
}

// For styles that have already used the emoji as scenery. Without them paintContents gives the
// caption the whole room.
void paintTitle(Canvas& canvas, const Motif& motif) {
    Motif title = motif;
    title.emoji.clear();
    paintContents(canvas, title, motif.box.scaled(0.8));
}

// Paints from back to front: sky, far hills, ground, plants, vignette. One Dice serves all the
// steps, so their order decides the shapes as well as what covers what.
void paintBackdrop(Canvas& canvas, const Motif& motif) {
    constexpr double kHorizon = 0.4;
    const Box box = motif.box;
    const Colour sky = motif.main();
    const Colour ground = motif.second(colour("green"));
    Dice dice(motif);
    canvas.within(rounded(box, motif.radius.value_or(0)), [&] {
        // Reaches a little below the horizon, so that no gap opens where the waves of the hills
        // dip.
        paintHeavens(canvas, box.part(0, 0, 1, kHorizon + 0.05), sky, dice);
        canvas.fill(hills(box, kHorizon - 0.07, 0.035, dice), ground.mixed(sky.lighter(0.3), 0.7));
        canvas.fill(hills(box, kHorizon - 0.025, 0.02, dice), ground.mixed(sky, 0.4).darker(0.08));
        for (int band = 0; band < 4; ++band) {
            // The bands start at 0.412, 0.502, 0.682 and 0.952 of the height. The growing gaps
            // make the ground seem to come nearer.
            const double level = kHorizon + 0.012 + 0.045 * band * (band + 1);
            const Colour tone = ground.darker(0.05 * band);
            canvas.fill(hills(box, level, 0.01 + 0.006 * band, dice),
                        Brush::down(box.part(0, level, 1, level + 0.25), {tone.lighter(0.22), tone}));
        }
        scatterOverLand(canvas, motif, box.part(0, kHorizon, 1, 1), dice);
        paintVignette(canvas, box, 0.3);
    });
    // Stands outside the clip and after the vignette, which therefore doesn't darken the title.
    paintTitle(canvas, motif);
}

void paintSky(Canvas& canvas, const Motif& motif) {
    Dice dice(motif);
    canvas.within(rounded(motif.box, motif.radius.value_or(0)),
                  [&] { paintHeavens(canvas, motif.box, motif.main(), dice); });
    paintContents(canvas, motif, motif.box.scaled(0.6));
}

/// Calls `paint` with each cell of a grid of squares that covers the box, and whether it is a dark
/// square of a chequerboard.
void forEachTile(Box box, double side, const std::function<void(Box, bool)>& paint) {
    // Squares start at the upper left and may stick out at the right and the bottom, so callers
    // clip. A box of 200 by 100 with side 80 gets three columns and two rows. `side` must be above
    // zero, or the loops don't end.
    for (int row = 0; row * side < box.height; ++row) {
        for (int column = 0; column * side < box.width; ++column) {
            paint({box.x + column * side, box.y + row * side, side, side}, (row + column) % 2 == 0);
        }
    }
}

void paintWallpaper(Canvas& canvas, const Motif& motif) {
    const Box box = motif.box;
    const Colour main = motif.main();
    canvas.within(rounded(box, motif.radius.value_or(0)), [&] {
        canvas.fill(rectangle(box), Brush::down(box, {main.lighter(0.1), motif.second(main.darker(0.35))}));
        // The pattern is collected in a group of its own and then laid on at 0.14 as a whole,
        // emoji included. A star of 0.6 ends up at 0.084. The group must be popped before the
        // vignette, which belongs on top at its own strength.
        cairo_push_group(canvas.context());
        size_t next = 0;
        forEachTile(box, 80, [&](Box tile, bool dark) {
            if (dark && !motif.emoji.empty()) {
                paintEmoji(canvas, motif.emoji[next++ % motif.emoji.size()], tile.scaled(0.7));
            } else {
                canvas.fill(star(tile.scaled(dark ? 0.6 : 0.22), 4, 0.5), kWhite.faded(0.6));
            }
        });
        cairo_pop_group_to_source(canvas.context());
        cairo_paint_with_alpha(canvas.context(), 0.14);
        paintVignette(canvas, box, 0.45);
    });
    paintTitle(canvas, motif);
}

void paintArena(Canvas& canvas, const Motif& motif) {
    const Box box = motif.box;
    const Colour floor = motif.main();
    const Colour wall = motif.second(floor.darker(0.35));
    Dice dice(motif);
    canvas.within(rectangle(box), [&] {
        // This darker tone remains visible as the joints between the slabs, which are inset by 1.5
        // on each side.
        canvas.fill(rectangle(box), floor.darker(0.32));
        size_t next = 0;
        forEachTile(box, box.width / 8, [&](Box tile, bool dark) {
            const Colour tone = floor.darker((dark ? 0.2 : 0.11) + dice.between(0, 0.04));
            canvas.fill(rounded(tile.inset(1.5), 7), Brush::down(tile, {tone.lighter(0.06), tone}));
            // Leaves this tile only. About one tile in seven goes on to get an emoji.
            if (motif.emoji.empty() || dice.between(0, 1) > 0.14) return;
            paintEmoji(canvas, motif.emoji[next++ % motif.emoji.size()], tile.scaled(0.45));
            canvas.fill(rounded(tile.inset(1.5), 7), tone.faded(0.45));  // sinks it into the floor
        });
        const Box circle = Box::around(box.centre(), box.shortSide() * 0.55, box.shortSide() * 0.55);
        canvas.stroke(oval(circle), kWhite.faded(0.12), 8);
        canvas.stroke(star(circle.scaled(0.88), 8, 0.6), kWhite.faded(0.09), 4);
        // Walls at the sides only, so that one floor joins the next as the map scrolls.
        const Box sides = Box::around(box.centre(), box.width, box.height * 2);
        canvas.shadow(rectangle(sides), 24);
        // The strokes are centred on the picture's edge and the clip takes their outer halves: 7
        // of the dark one and 4.5 of the wall remain, which leaves a dark line of 2.5 inside. The
        // top and bottom edges lie outside the clip.
        canvas.stroke(rectangle(sides), wall.darker(0.5), 14);
        canvas.stroke(rectangle(sides), wall, 9);
    });
    paintTitle(canvas, motif);
}

void paintCloud(Canvas& canvas, const Motif& motif) {
    const Box body = motif.box.scaled(0.96);
    canvas.fill(cloud(body),
                Brush::down(body, {motif.main(), motif.main(), motif.main().mixed(colour("sky"), 0.4)}));
    paintContents(canvas, motif, body.part(0.15, 0.3, 0.85, 0.95));
}

void paintIsland(Canvas& canvas, const Motif& motif) {
    const Colour rock = motif.second(colour("brown"));
    const Box under = motif.box.part(0.04, 0.7, 0.96, 0.98);
    const Shape cliff =
        polygon(under, {{0, 0}, {1, 0}, {0.9, 0.5}, {0.72, 0.62}, {0.56, 1}, {0.36, 0.78}, {0.13, 0.58}});
    // Stroked before the fill, which covers the inner half and leaves an outline of 2.
    canvas.stroke(cliff, rock.darker(0.7), 4);
    canvas.fill(cliff, Brush::down(under, {rock.lighter(0.15), rock.darker(0.35)}));
    // The oval's middle is at 0.69 of the height, so its lower half hides the cliff's straight top
    // edge at 0.7.
    paintCandy(canvas, motif.box.part(0, 0.54, 1, 0.84), motif.main(), oval);
    // Without a caption the room ends on the grass, so that the emoji stand on it.
    paintContents(canvas, motif, motif.box.part(0.1, 0, 0.9, motif.caption.empty() ? 0.76 : 0.92));
}

constexpr Style kStyles[]{
    {"backdrop", "sky", paintBackdrop}, {"heavens", "sky", paintSky},   {"wallpaper", "navy", paintWallpaper},
    {"arena", "green", paintArena},     {"cloud", "white", paintCloud}, {"island", "green", paintIsland},
};

}  // namespace

// The table has static storage, so the span stays valid.
std::span<const Style> sceneryStyles() {
    return kStyles;
}

}  // namespace packer
