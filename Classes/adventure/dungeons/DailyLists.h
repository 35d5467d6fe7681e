#pragma once

#include "ui/kit/Lists.h"

// The look that the lists of the elite and the active dungeons share.

inline CJXTableView* addDailyList(Node* parent, Vec2 at) {
    return addList(parent, at, {.cell = {640, 130}, .view = {640, 584 + GetAdaptiveAddHeight()}});
}

/// Rows take touches over four fifths of their picture's height.
inline constexpr Scale kDailyRowTouchRange{1, 0.8};
inline constexpr std::string_view kOpenDailyRow = "btn_10.png";
inline constexpr std::string_view kClosedDailyRow = "Unfinished_btnBG.png";

/// The button that fills a cell. It is grey unless it is open.
inline CJXButton* addDailyRow(Node* cell, bool isOpen, Vec2 at, std::function<void()> onClick) {
    return addButton(cell, isOpen ? kOpenDailyRow : kClosedDailyRow, at,
                     {.inList = true, .onClick = std::move(onClick), .touchRange = kDailyRowTouchRange});
}

/// Such a button that also turns grey while pressed, and is disabled while it is closed.
inline CJXButton* addPressableDailyRow(Node* cell, bool isOpen, Vec2 at, std::function<void()> onClick) {
    CJXButton* row = addButton(cell, kOpenDailyRow, at,
                               {.disabledPicture = kClosedDailyRow,
                                .inList = true,
                                .onClick = std::move(onClick),
                                .pressedPicture = kClosedDailyRow,
                                .touchRange = kDailyRowTouchRange});
    row->setStateEnabled(isOpen);
    return row;
}

/// A small button that lies on such a row.
inline CJXButton* addRowButton(CJXButton* row, TextId caption, Vec2 at, std::function<void()> onClick) {
    return addButton(
        row, "btn_16.png", at,
        {.caption = caption, .captionAt = {2, 1}, .font = FontStyle::Text20, .onClick = std::move(onClick)});
}
