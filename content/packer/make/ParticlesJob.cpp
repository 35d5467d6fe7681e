/*
 * Makes a particle effect: a text of its settings and a strip with the pictures that its particles
 * may have. A named preset supplies the defaults, readPreset lays the options of the phrase over
 * them, and readLooks uses the resulting size to choose how finely to draw. describe then turns
 * typical values into the ranges of the text. This is done at once, and only painting the strip is
 * left to the job.
 */
#include <cmath>

#include "content/packer/make/Job.h"
#include "content/packer/paint/Picture.h"
#include "content/packer/source/Text.h"

namespace packer {
namespace {

// Side of an ordinary look; readLooks triples it for large particles.
constexpr int kCell = 48;

/// The typical values of a kind of effect; each particle strays a little from them.
struct Preset {
    // The presets name their fields in the order of declaration, as designated initialisers must,
    // so a new field has to keep to that order there too.
    std::string_view name;
    // Shape and colour are words of a picture description. They serve only where the phrase does
    // not choose its own looks.
    const char* shape;
    const char* colour;
    double count;     ///< particles at once, or on average in flight
    double time = 0;  ///< how long it emits: 0 all at once, negative until stopped
    double life;
    double size;
    double growth = 0.3;  ///< the size at the end of life, as a factor
    // Negative against the particle's direction, so that `gather`, which starts at a radius of
    // 130, draws inwards.
    double speed = 0;
    double angle = 0;  ///< clockwise from up
    // The whole angle, half of it to either side of `angle`.
    double spread = 360;
    double radius = 0;  ///< how far out along its direction a particle starts
    Point area;
    Point gravity;
    // Like fadeIn, this comes from the preset alone; the phrase has no option for it.
    double drag = 0;
    // The greatest spin either way: describe writes the range from its negative to itself, which
    // is why readPreset passes 0 as its lower limit.
    double spin = 0;
    double fadeIn = 0;  ///< share of the life
};

// Marks an effect that runs until stopped. readPreset tests for any negative time, and describe
// writes the value as the duration.
constexpr double kEndless = -1;

// clang-format off
constexpr Preset kPresets[]{
    {.name = "burst", .shape = "spark", .colour = "gold", .count = 18, .life = 0.5,
     .size = 44, .speed = 380, .drag = 4, .spin = 180},
    {.name = "explosion", .shape = "blast", .colour = "orange", .count = 18, .life = 0.6,
     .size = 70, .growth = 1.5, .speed = 340, .drag = 4.5, .spin = 120},
    {.name = "flash", .shape = "glow", .colour = "gold", .count = 1, .life = 0.35,
     .size = 120, .growth = 2},
    {.name = "shockwave", .shape = "ring", .colour = "cyan", .count = 1, .life = 0.45,
     .size = 50, .growth = 5},
    {.name = "puff", .shape = "disc", .colour = "silver", .count = 12, .life = 0.7,
     .size = 36, .growth = 1.8, .speed = 160, .radius = 10, .gravity = {0, 90}, .drag = 3.5},
    {.name = "confetti", .shape = "star", .colour = "gold", .count = 30, .life = 1.3,
     .size = 26, .growth = 0.8, .speed = 520, .spread = 110, .gravity = {0, -700}, .drag = 1, .spin = 400},
    {.name = "gather", .shape = "spark", .colour = "cyan", .count = 20, .time = 0.6, .life = 0.5,
     .size = 34, .speed = -240, .radius = 130, .fadeIn = 0.3},
    {.name = "sparkle", .shape = "spark", .colour = "yellow", .count = 10, .time = kEndless, .life = 0.9,
     .size = 34, .speed = 12, .area = {120, 120}, .spin = 90, .fadeIn = 0.35},
    {.name = "flame", .shape = "glow", .colour = "orange", .count = 28, .time = kEndless, .life = 0.7,
     .size = 60, .speed = 90, .spread = 24, .area = {28, 8}, .gravity = {0, 90}, .fadeIn = 0.1},
    {.name = "smoke", .shape = "disc", .colour = "white/70", .count = 8, .time = kEndless, .life = 2.2,
     .size = 14, .growth = 3, .speed = 36, .spread = 24, .gravity = {10, 0}, .fadeIn = 0.15},
    {.name = "trail", .shape = "glow", .colour = "cyan", .count = 32, .time = kEndless, .life = 0.4,
     .size = 48, .growth = 0.15, .speed = 24},
    {.name = "aura", .shape = "spark", .colour = "gold", .count = 16, .time = kEndless, .life = 1,
     .size = 28, .speed = 22, .radius = 48, .gravity = {0, 110}, .fadeIn = 0.25},
    {.name = "fountain", .shape = "spark", .colour = "gold", .count = 26, .time = kEndless, .life = 1.1,
     .size = 30, .growth = 0.6, .speed = 340, .spread = 40, .gravity = {0, -520}, .spin = 200},
    {.name = "rise", .shape = "glow", .colour = "yellow", .count = 22, .time = kEndless, .life = 2.6,
     .size = 26, .growth = 0.6, .speed = 70, .spread = 30, .area = {520, 300}, .fadeIn = 0.3},
    {.name = "fall", .shape = "glow", .colour = "white", .count = 30, .time = kEndless, .life = 5,
     .size = 24, .growth = 1, .speed = 150, .angle = 180, .spread = 25, .area = {640, 20}, .spin = 90, .fadeIn = 0.1},
};
// clang-format on

Preset readPreset(Phrase& phrase) {
    const bool once = phrase.flag("once");
    const bool loop = phrase.flag("loop");
    Preset preset = named(kPresets, phrase.word(), "particle preset or colour");
    // Read before the time, because `once` takes the life as the time: `sparkle once` emits for
    // 0.9, and with a life of 2 for 2. Presets that already end keep their own time.
    preset.life = phrase.number("life", preset.life, 0.02, 60);
    if (once && preset.time < 0) preset.time = preset.life;
    // `loop` wins over `once`, and then no time is read from the phrase.
    preset.time = loop ? kEndless : phrase.number("time", preset.time, 0, 600);
    preset.count = phrase.number("count", preset.count, 1, 500);
    preset.size = phrase.number("size", preset.size, 1, 2000);
    preset.growth = phrase.number("grow", preset.growth, 0, 100);
    preset.speed = phrase.number("speed", preset.speed);
    preset.angle = phrase.number("angle", preset.angle);
    preset.spread = phrase.number("spread", preset.spread, 0, 360);
    preset.radius = phrase.number("radius", preset.radius, 0);
    preset.gravity = phrase.point("gravity", preset.gravity);
    preset.spin = phrase.number("spin", preset.spin, 0);
    // A size in the phrase changes the area of the effect, not the size of its pictures, which
    // readLooks sets.
    if (const auto area = phrase.size()) preset.area = {1.0 * area->width, 1.0 * area->height};
    return preset;
}

// Writes a colour the way descriptions do, with the opacity in percent as in `white/70`. Channels
// have to lie between 0 and 1, since their digits index sixteen characters: 0.5 rounds to 128 and
// becomes `80`.
std::string toHex(Colour colour) {
    std::string text = "#";
    for (const double channel : {colour.red, colour.green, colour.blue}) {
        const long byte = std::lround(channel * 255);
        for (const long digit : {byte / 16, byte % 16}) text += "0123456789abcdef"[digit];
    }
    return text + '/' + toText(colour.alpha * 100);
}

/// What a particle may look like: one picture for each emoji, or else for each colour.
std::vector<Picture> readLooks(Phrase& phrase, const Preset& preset) {
    // A particle that gets large needs a finer picture.
    const int side = preset.size * std::max(preset.growth, 1.0) > 100 ? 3 * kCell : kCell;
    // The size at its largest decides: `explosion` reaches 70 * 1.5 = 105 and gets 144x144, while
    // `burst` shrinks from 44 and stays at 48x48.
    const std::string size = std::to_string(side) + 'x' + std::to_string(side) + " scale=0.96 ";
    std::vector<Picture> looks;
    for (const std::string& emoji : phrase.emoji()) looks.emplace_back(size + emoji);
    const std::string shape = size + phrase.option("shape").value_or(preset.shape) + ' ';
    // Colours join the emoji when a phrase has both.
    for (const Colour colour : phrase.colours()) looks.emplace_back(shape + toHex(colour));
    // The preset's colour steps in only when there is neither, so the list is not empty and
    // paintSideBySide can use its first picture.
    if (looks.empty()) looks.emplace_back(shape + preset.colour);
    return looks;
}

std::string line(const std::string& key, std::initializer_list<double> values) {
    std::string text = key;
    for (const double value : values) text += ' ' + toText(value);
    return text + '\n';
}

std::string describe(const Preset& preset) {
    // A lone particle gets the exact values, so that a `flash` looks the same each time.
    const double stray = preset.count > 1 ? 1 : 0;
    const auto around = [&](const std::string& key, double value, double share) {
        // A size of 44 with a share of 0.3 becomes the range from 30.8 to 57.2.
        return line(key, {value * (1 - stray * share), value * (1 + stray * share)});
    };
    const bool atOnce = preset.time == 0;
    // Emitting count / life keeps `count` particles in flight on average: `flame` has 28 / 0.7 =
    // 40 per unit of time. Inward speeds stray by only a tenth, as they have to suit the radius:
    // at its typical speed and life `gather` covers 240 * 0.5 = 120 of its 130.
    return line(atOnce ? "burst" : "rate", {atOnce ? preset.count : preset.count / preset.life}) +
           line("duration", {preset.time}) + around("life", preset.life, 0.25) +
           around("size", preset.size, 0.3) + around("speed", preset.speed, preset.speed < 0 ? 0.1 : 0.45) +
           line("direction", {preset.angle - preset.spread / 2, preset.angle + preset.spread / 2}) +
           line("spin", {-preset.spin, preset.spin}) + line("growth", {preset.growth}) +
           line("radius", {preset.radius}) + line("area", {preset.area.x, preset.area.y}) +
           line("gravity", {preset.gravity.x, preset.gravity.y}) + line("drag", {preset.drag}) +
           line("fade-in", {preset.fadeIn});
}

std::string paintSideBySide(const std::vector<Picture>& looks) {
    // The first look gives the cell for all of them, which works because readLooks starts their
    // descriptions with the same size. The cells touch, and the text gives their number as
    // `looks`.
    const Extent cell = looks.front().size();
    Canvas canvas({cell.width * static_cast<int>(looks.size()), cell.height});
    Box place{0, 0, 1.0 * cell.width, 1.0 * cell.height};
    for (const Picture& look : looks) {
        canvas.draw(look.paint(), place);
        place.x += place.width;
    }
    return canvas.toPng();
}

}  // namespace

Job particlesJob(const Entry& entry) {
    Phrase phrase = singlePhrase(entry.description);
    const bool additive = phrase.flag("add");
    const Preset preset = readPreset(phrase);
    const std::vector<Picture> looks = readLooks(phrase, preset);
    phrase.finish();

    // The longer ending keeps this picture apart from the `.png` that a font of the same stem
    // would write.
    const std::string picture = stemOf(entry.name) + ".particles.png";
    const std::string description = "picture " + fileNameOf(picture) + "\nlooks " +
                                    std::to_string(looks.size()) + '\n' + describe(preset) +
                                    (additive ? "additive\n" : "");
    // Same order as the outputs: the text first, then its picture.
    const auto make = [=] { return std::vector{description, paintSideBySide(looks)}; };
    return {entry.place, {entry.name, picture}, entry.description, make};
}

}  // namespace packer
