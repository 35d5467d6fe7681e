#pragma once

#include <cstdint>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

/// Every hero has HP of its own. The gauge of the party's shared HP is kept up, but hidden.
inline constexpr bool g_bHpSingle = true;

/// HP on the menu bar: a bar, a second that trails behind it, and the figures.
struct HpGauge {
    /// Moves one of the bars; a full sweep takes a second.
    static void slide(ProgressBar* bar, float percent);
    void write(int hp, int maxHp);

    ProgressBar* trailing = nullptr;
    ProgressBar* current = nullptr;
    CJXLabelFont* label = nullptr;
    int32_t shownHp = 0;
};
