#pragma once

#include <functional>

#include "ui/kit/Builders.h"
#include "ui/widgets/CJXTableView.h"

struct ListOptions {
    bool baseLine = false;  ///< draws the rule along the list's lower edge
    Size cell;
    bool hidden = false;
    bool horizontal = false;
    bool snaps = true;  ///< comes to rest on whole cells
    int tag = Node::kNoTag;
    Size view;
    int z = 0;
};

/// An empty list with its bottom-left corner at `at`. The first cell is at the top, or at the left.
CJXTableView* addList(Node* parent, Vec2 at, const ListOptions& options);

/// Lists the keys 0 to `count` - 1. The cells that stay keep their content.
void setListLength(CJXTableView* list, size_t count);
/// Replaces all cells by `count` fresh ones with the keys 0, 1, ..., has `fill` build each, and scrolls to
/// the start. A cell's origin is its bottom-left corner.
void fillList(CJXTableView* list, size_t count, const std::function<void(Node* cell, int index)>& fill);

/// Scrolls a column from where it stands just so far that the whole of a cell shows (its top, where the cell
/// is taller than the view), such as the one a player is to tap when it opens, and on to the next whole row
/// at the view's top where that still shows the cell.
void scrollCellIntoView(CJXTableView* list, int index);

/// Where cells slide in from, and how long the first one takes; each next one takes longer.
inline constexpr float kSlideInFromX = 500;
inline constexpr float kFirstCellSlideSeconds = 0.15f;
/// Scrolls to the start and slides the cells in from the right, the top one first.
void slideCellsIn(CJXTableView* list);
