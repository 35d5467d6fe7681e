/*
 * Builds table views, fills them and moves their cells. setListLength keys the cells from 0 to
 * count - 1, and fillList hands those keys on as row numbers. scrollCellIntoView measures down the
 * column, so it suits vertical lists.
 */
#include "ui/kit/Lists.h"

#include <algorithm>
#include <numeric>

CJXTableView* addList(Node* parent, Vec2 at, const ListOptions& options) {
    using Order = CJXTableViewSortDirection;
    CJXTableView* list = CJXTableView::create(
        options.view, options.cell, CJXTableView::Keys{},
        options.horizontal ? ScrollView::Direction::Horizontal : ScrollView::Direction::Vertical,
        options.horizontal ? Order::LeftToRight : Order::TopToBottom);
    list->setSnapToCells(options.snaps);
    addNode(parent, list, at, {.hidden = options.hidden, .tag = options.tag, .z = options.z});
    if (options.baseLine) addPicture(parent, "BaseLine.png", {kDesignCenter.x, at.y}, {.z = options.z});
    return list;
}

void setListLength(CJXTableView* list, size_t count) {
    CJXTableView::Keys keys(count);
    std::iota(keys.begin(), keys.end(), 0);
    list->updateContent(keys);
}

void fillList(CJXTableView* list, size_t count, const std::function<void(Node* cell, int index)>& fill) {
    // Emptied first, so that no key carries over from the last fill and leaves a cell to be filled
    // twice.
    setListLength(list, 0);
    setListLength(list, count);
    for (const CJXTableView::Key key : list->getKeys())
        fill(list->getCellContent(key), static_cast<int>(key));
}

void scrollCellIntoView(CJXTableView* list, int index) {
    const int count = list->getCellCount();
    // Also keeps an empty list from dividing by a count of 0 below.
    if (index < 0 || index >= count) return;
    const float cell = list->getContainerSize().height / static_cast<float>(count);
    const float top = static_cast<float>(index) * cell;  // measured down from the column's start
    const float scrolled = list->getContentOffset().y - list->minContainerOffset().y;
    const float bottomShows = top + cell - list->getViewSize().height;
    // The inner min keeps clamp's bounds in order when the view is shorter than a cell. Take ten
    // cells of 100 in a view of 350, not scrolled: index 6 gives 350 here and then 400, a whole
    // row. Index 9 gives 650, which is the end, and stays there because 700 lies past it.
    const float wanted = std::max(std::clamp(scrolled, std::min(bottomShows, top), top), 0.0f);
    // The view opens on a whole row where one fits above the cell; only the list's end may cut the top row.
    const float onRow = std::ceil(wanted / cell) * cell;
    const float end = list->getContainerSize().height - list->getViewSize().height;
    list->setContentOffset(
        {0, list->minContainerOffset().y + (onRow <= std::min(top, end) ? onRow : wanted)});
}

void slideCellsIn(CJXTableView* list) {
    constexpr float kLagPerCell = 0.03f;

    list->setScrollPercent(0);
    float seconds = kFirstCellSlideSeconds;
    for (const CJXTableView::Key key : list->getKeys()) {
        CJXLayer* cell = list->getCellContent(key);
        // The move below is relative, so an earlier one still running would carry the cell past x
        // 0.
        cell->stopAllActions();
        cell->setPositionX(kSlideInFromX);
        cell->run(act::moveBy(seconds, {-kSlideInFromX, 0}));
        seconds += kLagPerCell;
    }
}
