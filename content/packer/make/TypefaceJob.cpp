#include <algorithm>
#include <cmath>
#include <limits>

#include "content/packer/make/Job.h"
#include "content/packer/make/Tracing.h"
#include "content/packer/make/TrueType.h"
#include "content/packer/paint/Lettering.h"

namespace packer {
namespace {

/// The letters are painted this many pixels to the em, and their outlines traced from the picture.
constexpr double kTracedEm = 128;
constexpr double kTolerance = 0.3;
constexpr int kUnitsPerEm = 1024;
constexpr double kUnit = kUnitsPerEm / kTracedEm;
constexpr const char* kFamily = "Pandemora Rounded";
/// How far the dot of an i or a j stands above its stem, as a share of the em: at body sizes, a pixel or
/// more.
constexpr double kDotGap = 0.08;
constexpr double kLeastDotScale = 0.6;

struct Typeface {
    double weight;  ///< how much thicker than the font's own the strokes are, as a share of the em
    double width;   ///< how wide the letters and their advances are, as a share of the font's own
    std::set<char32_t> characters;
};

Typeface readTypeface(Phrase phrase, const std::string& textCharacters) {
    Typeface typeface{.weight = phrase.number("weight", 0.07, 0, 0.3),
                      .width = phrase.number("width", 1, 0.5, 1)};
    typeface.characters = fontCharacters(phrase, textCharacters);
    phrase.finish();
    return typeface;
}

FontPoint toFontUnits(Point point, Point origin, double width) {
    return {static_cast<int>(std::lround((point.x - origin.x) * kUnit * width)),
            static_cast<int>(std::lround((origin.y - point.y) * kUnit))};
}

/// Thickened, the dot of an i or a j all but touches its stem, and at small sizes the two run together. The
/// dot shrinks towards its top, so that the letter keeps its height, until it stands clear. Lines run
/// downwards.
void clearDot(char32_t character, std::vector<Contour>& contours) {
    if ((character != U'i' && character != U'j') || contours.size() < 2) return;
    const auto top = [](const Contour& contour) { return std::ranges::min(contour, {}, &Point::y).y; };
    const auto bottom = [](const Contour& contour) { return std::ranges::max(contour, {}, &Point::y).y; };
    const auto dot = std::ranges::min_element(contours, {}, top);
    double stemTop = std::numeric_limits<double>::max();
    for (auto contour = contours.begin(); contour != contours.end(); ++contour) {
        if (contour != dot) stemTop = std::min(stemTop, top(*contour));
    }
    const double dotTop = top(*dot);
    const double height = bottom(*dot) - dotTop;
    const double lacking = kDotGap * kTracedEm - (stemTop - bottom(*dot));
    if (lacking <= 0 || height <= 0) return;
    const double scale = std::max(kLeastDotScale, (height - lacking) / height);
    const double middle =
        (std::ranges::min(*dot, {}, &Point::x).x + std::ranges::max(*dot, {}, &Point::x).x) / 2;
    for (Point& point : *dot)
        point = {middle + (point.x - middle) * scale, dotTop + (point.y - dotTop) * scale};
}

/// The thickened strokes keep their round ends and joins, which gives the letters their soft, chunky look.
OutlineGlyph traceGlyph(char32_t character, double weight, double width) {
    const Lettering letters(toUtf8(character), kTracedEm);
    const double stroke = weight * kTracedEm;
    const double margin = std::ceil(stroke) + 2;
    // The canvas holds the line box and all the ink, which may reach past it, with room for the stroke.
    const Box ink = letters.ink();
    const double left = std::min(0.0, ink.x);
    const double top = std::min(0.0, ink.y);
    const double right = std::max(letters.width(), ink.x + ink.width);
    const double bottom = std::max(letters.height(), ink.y + ink.height);
    Canvas canvas({static_cast<int>(std::ceil(right - left + 2 * margin)),
                   static_cast<int>(std::ceil(bottom - top + 2 * margin))});
    const Point corner{margin - left, margin - top};
    letters.paint(canvas, corner, {.weight = stroke});

    std::vector<Contour> contours = traceOutlines(canvas, kTolerance);
    // With y downwards, an outer line turns from x towards y. Outer lines enclose more than their holes.
    double area = 0;
    for (const Contour& contour : contours) area += doubleArea(contour);
    if (area < 0) {
        for (Contour& contour : contours) std::ranges::reverse(contour);
    }
    clearDot(character, contours);

    const Point origin{corner.x - stroke / 2, corner.y + letters.baseline()};
    OutlineGlyph glyph{.character = character,
                       .advance = static_cast<int>(std::lround((letters.width() + stroke) * kUnit * width))};
    for (const Contour& contour : contours) {
        std::vector<FontPoint> points;
        for (const Point place : contour) {
            const FontPoint point = toFontUnits(place, origin, width);
            if (points.empty() || point.x != points.back().x || point.y != points.back().y)
                points.push_back(point);
        }
        if (points.size() > 1 && points.front().x == points.back().x && points.front().y == points.back().y) {
            points.pop_back();
        }
        if (points.size() >= 3) glyph.contours.push_back(std::move(points));
    }
    return glyph;
}

std::vector<std::string> packTypeface(const Typeface& typeface) {
    std::vector<OutlineGlyph> glyphs;
    for (const char32_t character : typeface.characters) {
        if (Lettering::canDraw(toUtf8(character)))
            glyphs.push_back(traceGlyph(character, typeface.weight, typeface.width));
    }
    const Lettering line("A", kTracedEm);
    const double grown = typeface.weight * kTracedEm / 2;
    const TypefaceMetrics metrics{
        .family = kFamily,
        .unitsPerEm = kUnitsPerEm,
        .ascender = static_cast<int>(std::lround((line.baseline() + grown) * kUnit)),
        .descender = -static_cast<int>(std::lround((line.height() - line.baseline() + grown) * kUnit))};
    return {writeTrueType(metrics, glyphs)};
}

}  // namespace

Job typefaceJob(const Entry& entry, const std::string& textCharacters) {
    const Typeface typeface = readTypeface(singlePhrase(entry.description), textCharacters);
    std::string recipe = entry.description;
    for (const char32_t character : typeface.characters) recipe += toUtf8(character);
    return {entry.place, {entry.name}, recipe, [=] { return packTypeface(typeface); }};
}

}  // namespace packer
