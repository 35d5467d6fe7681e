/*
 * Paints two kinds of sheet and returns them as PNG bytes: the manifest's pictures packed into
 * rows, and screenshots in an even grid. Both first prepare their pictures one by one through
 * report.attempt, so one that fails adds nothing to the list. Then they work out the layout,
 * refuse a sheet that would be too tall, and only after that create the canvas and draw pictures
 * and names on it. The contact sheet has a fixed width and rows of varying height, while the
 * screenshot grid takes its cell size from the largest shot.
 */
#include "content/packer/ContactSheet.h"

#include "content/packer/Plan.h"
#include "content/packer/paint/Lettering.h"
#include "content/packer/paint/Picture.h"
#include "content/packer/source/Text.h"

namespace packer {
namespace {

constexpr int kSheetWidth = 1600;
// Cairo's image surfaces end at 32,767 pixels a side, so both sheets are checked against this
// before their canvas is created.
constexpr int kTallestSheet = 32'000;
constexpr double kLongestSide = 330;
constexpr double kNarrowestCell = 84;
constexpr double kNameHeight = 16;
constexpr double kGap = 10;
constexpr const char* kSheetColour = "#56648c";

struct Cell {
    std::string name;
    Canvas picture;
    Box place;  ///< of the picture and its name below
    double scale;
};

Cell makeCell(const Entry& entry) {
    Canvas picture = Picture(entry.description).paint();
    const Box bounds = picture.bounds();
    // Pictures are reduced but never enlarged: one of 660 by 400 gets the scale 0.5 and a place of
    // 330 by 216, name included.
    const double scale = std::min(1.0, kLongestSide / std::max(bounds.width, bounds.height));
    // A picture 20 wide still gets a cell of 84, so that its name has room.
    const Box place{0, 0, std::max(bounds.width * scale, kNarrowestCell),
                    bounds.height * scale + kNameHeight};
    return {stemOf(fileNameOf(entry.name)), std::move(picture), place, scale};
}

/// Sets the cells in rows, the tallest first, and returns the height that they take.
int arrange(std::vector<Cell>& cells) {
    // With the heights in falling order, a row holds cells of similar height and wastes little
    // space. The stable sort keeps cells of equal height in the order of the entries.
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& a, const Cell& b) { return a.place.height > b.place.height; });
    Point next{kGap, kGap};
    double bottom = kGap;
    for (Cell& cell : cells) {
        // A new row starts below the lowest cell so far, as bottom already includes the gap. Cells
        // 330 wide start at 10, 350, 690 and 1030; a fifth would end at 1700, beyond 1600, and
        // moves down.
        if (next.x + cell.place.width > kSheetWidth) next = {kGap, bottom};
        cell.place = cell.place.moved(static_cast<int>(next.x), static_cast<int>(next.y));
        next.x += cell.place.width + kGap;
        bottom = std::max(bottom, next.y + cell.place.height + kGap);
    }
    return static_cast<int>(bottom);
}

constexpr int kShotsAcross = 8;
constexpr double kShotScale = 0.5;
constexpr double kShotCaptionHeight = 22;
constexpr double kShotCaptionSize = 14;

struct Shot {
    std::string name;
    Canvas picture;
};

Shot loadShot(const std::string& path) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> png(
        cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
    // On failure cairo returns a surface in an error state rather than null, so the status has to
    // be asked; the pointer's deleter also runs when this throws.
    if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) throw Mistake("not a PNG picture");
    Shot shot{stemOf(fileNameOf(path)),
              Canvas({cairo_image_surface_get_width(png.get()), cairo_image_surface_get_height(png.get())})};
    cairo_set_source_surface(shot.picture.context(), png.get(), 0, 0);
    cairo_paint(shot.picture.context());
    return shot;
}

/// The largest width and height among the shots, so that each sits in a cell of one size.
Extent largestOf(const std::vector<Shot>& shots) {
    Extent largest{};
    for (const Shot& shot : shots) {
        largest.width = std::max(largest.width, shot.picture.size().width);
        largest.height = std::max(largest.height, shot.picture.size().height);
    }
    return largest;
}

}  // namespace

std::string paintScreenSheet(std::span<const std::string> pngPaths, Report& report) {
    std::vector<Shot> shots;
    for (const std::string& path : pngPaths) report.attempt(path, [&] { shots.push_back(loadShot(path)); });
    const Extent largest = largestOf(shots);
    const double cellWidth = largest.width * kShotScale + kGap;
    const double cellHeight = largest.height * kShotScale + kShotCaptionHeight + kGap;
    // At least one column keeps the division below from dividing by zero when no shot could be
    // loaded; the result is then a small empty sheet.
    const int columns = std::clamp(static_cast<int>(shots.size()), 1, kShotsAcross);
    // Rounds up: 17 shots in 8 columns need (17 + 7) / 8 = 3 rows.
    const int rows = std::max(1, static_cast<int>((shots.size() + columns - 1) / columns));
    // If the largest shot is 640 by 960, a cell is 330 by 512, and 3 rows make a height of 1546.
    const int height = static_cast<int>(kGap + rows * cellHeight);
    if (height > kTallestSheet) throw Mistake("too many screenshots for one sheet");

    Canvas sheet({static_cast<int>(kGap + columns * cellWidth), height});
    sheet.fill(rectangle(sheet.bounds()), colour(kSheetColour));
    for (size_t index = 0; index < shots.size(); ++index) {
        const Point corner{kGap + static_cast<double>(index % columns) * cellWidth,
                           kGap + static_cast<double>(index / columns) * cellHeight};
        const Box shot = shots[index].picture.bounds();
        sheet.draw(shots[index].picture,
                   {corner.x, corner.y, shot.width * kShotScale, shot.height * kShotScale});
        // Placed by the height of the largest shot and not of this one, so that the captions of a
        // row stand on one line.
        const Box below{corner.x, corner.y + largest.height * kShotScale, cellWidth - kGap,
                        kShotCaptionHeight};
        paintCaption(sheet, shots[index].name, below, kShotCaptionSize, kWhite, kInk);
    }
    return sheet.toPng();
}

std::string paintContactSheet(std::span<const Entry> entries, Report& report) {
    std::vector<Cell> cells;
    for (const Entry& entry : entries) {
        // Entries of other kinds, such as fonts and sounds, are passed over without a mistake.
        if (isPictureName(entry.name)) report.attempt(entry.place, [&] { cells.push_back(makeCell(entry)); });
    }
    const int height = arrange(cells);
    if (height > kTallestSheet) throw Mistake("too many pictures for one contact sheet");

    Canvas sheet({kSheetWidth, height});
    sheet.fill(rectangle(sheet.bounds()), colour(kSheetColour));
    for (const auto& [name, picture, place, scale] : cells) {
        const Box bounds = picture.bounds();
        sheet.draw(picture, {place.x, place.y, bounds.width * scale, bounds.height * scale});
        // The name takes the last 16 units of the place, directly under its own picture, so names
        // in one row may stand at different heights.
        const Box below{place.x, place.y + place.height - kNameHeight, place.width, kNameHeight};
        paintCaption(sheet, name, below, 12, kWhite, kInk);
    }
    return sheet.toPng();
}

}  // namespace packer
