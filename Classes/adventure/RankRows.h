#pragma once

#include <array>

#include "ui/kit/Lists.h"

// The look that the tower's ranks and the world boss's awards share.

constexpr TextId kRankNumber{40592};  ///< %d: the rank
constexpr std::array kMedals{"TextIcon_9.png", "TextIcon_10.png", "TextIcon_11.png"};

/// The background in a big frame, with a strip at its head for the player's own figures.
inline void addRankBoard(Node* frame) {
    addPanel(frame, "IntensifyInfoBG.png", {320, 407}, {564, 608});
    addPicture(frame, "StripBg_1.png", {320, 683});
}

inline CJXTableView* addRankList(Node* frame) {
    return addList(frame, {38, 106}, {.cell = {560, 135}, .snaps = false, .view = {560, 558}});
}

/// A row's plate may carry the row's tag.
inline void addRankPlates(Node* cell, int plateTag = Node::kNoTag) {
    addPicture(cell, "TowerRankCellBG.png", {283, 64}, {.tag = plateTag});
    addPicture(cell, "TowerRankInfoBg.png", {283, 64});
}
