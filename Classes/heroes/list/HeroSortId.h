#pragma once

#include <cstdint>

#include "data/tables/rows/TextId.h"

/// What heroes can be ordered by.
enum class HeroSortKey : uint8_t {
    Level = 0,
    Fight = 1,
    Quality = 2,
    Hp = 3,
    Attack = 4,
    Speed = 5,
    Attribute = 6,
    Skill = 7,
    OfferedExp = 8,  ///< The sort menu has no button for it.
};

/// An order of the hero list.
struct HeroSortId {
    HeroSortKey key = HeroSortKey::Quality;
    bool reversed = false;  ///< The least comes first, as suits the heroes to be given up.

    bool operator==(const HeroSortId&) const = default;
};

TextId nameOf(HeroSortKey key);
