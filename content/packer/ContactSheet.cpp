#include "content/packer/ContactSheet.h"

#include "content/packer/Plan.h"
#include "content/packer/paint/Lettering.h"
#include "content/packer/paint/Picture.h"
#include "content/packer/source/Text.h"

namespace packer {
namespace {

constexpr int kSheetWidth = 1600;
constexpr int kTallestSheet = 32'000;
constexpr double kLongestSide = 330;
constexpr double kNarrowestCell = 84;
constexpr double kNameHeight = 16;
constexpr double kGap = 10;

struct Cell {
    std::string name;
    Canvas picture;
    Box place;  ///< of the picture and its name below
    double scale;
};

Cell makeCell(const Entry& entry) {
    Canvas picture = Picture(entry.description).paint();
    const Box bounds = picture.bounds();
    const double scale = std::min(1.0, kLongestSide / std::max(bounds.width, bounds.height));
    const Box place{0, 0, std::max(bounds.width * scale, kNarrowestCell),
                    bounds.height * scale + kNameHeight};
    return {stemOf(fileNameOf(entry.name)), std::move(picture), place, scale};
}

/// Sets the cells in rows, the tallest first, and returns the height that they take.
int arrange(std::vector<Cell>& cells) {
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& a, const Cell& b) { return a.place.height > b.place.height; });
    Point next{kGap, kGap};
    double bottom = kGap;
    for (Cell& cell : cells) {
        if (next.x + cell.place.width > kSheetWidth) next = {kGap, bottom};
        cell.place = cell.place.moved(static_cast<int>(next.x), static_cast<int>(next.y));
        next.x += cell.place.width + kGap;
        bottom = std::max(bottom, next.y + cell.place.height + kGap);
    }
    return static_cast<int>(bottom);
}

}  // namespace

std::string paintContactSheet(std::span<const Entry> entries, Report& report) {
    std::vector<Cell> cells;
    for (const Entry& entry : entries) {
        if (isPictureName(entry.name)) report.attempt(entry.place, [&] { cells.push_back(makeCell(entry)); });
    }
    const int height = arrange(cells);
    if (height > kTallestSheet) throw Mistake("too many pictures for one contact sheet");

    Canvas sheet({kSheetWidth, height});
    sheet.fill(rectangle(sheet.bounds()), colour("#56648c"));
    for (const auto& [name, picture, place, scale] : cells) {
        const Box bounds = picture.bounds();
        sheet.draw(picture, {place.x, place.y, bounds.width * scale, bounds.height * scale});
        const Box below{place.x, place.y + place.height - kNameHeight, place.width, kNameHeight};
        paintCaption(sheet, name, below, 12, kWhite, kInk);
    }
    return sheet.toPng();
}

}  // namespace packer
