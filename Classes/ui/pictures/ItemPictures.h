#pragma once

#include <cstdint>

#include "data/tables/rows/EconomyRows.h"
#include "framework/Prelude.h"

class CJXButton;

// The pictures of an item. For an unknown item a Create function gives null, and a Set function changes
// nothing.

bool isHeroFragment(uint16_t item);
constexpr uint16_t heroOfFragment(uint16_t item) {
    return static_cast<uint16_t>(item - kHeroFragmentIdOffset);
}

/// The frame of the item's quality.
Sprite* CreateItemFrame(uint16_t item);
void SetItemFrame(Sprite* sprite, uint16_t item);
CJXButton* CreateItemFrameBtn(uint16_t item);
void SetItemFrameBtn(CJXButton* button, uint16_t item);

/// A hero fragment shows its hero.
Sprite* CreateItemIcon(uint16_t item);
void SetItemIcon(Sprite* sprite, uint16_t item);

/// The item as an evolution material. Seeds and item fragments have no such picture.
CJXButton* CreateIconBtn(uint16_t item);
void SetItemBtnIcon(CJXButton* button, uint16_t item);
