#pragma once

#include <cstdint>

/// What the hero list is opened for. It decides which heroes are listed and what a tap does.
enum class HeroListState : uint8_t {
    Browse = 1,
    Sell = 2,
    Refine = 3,
    Inert = 4,
    AdvanceTarget = 5,
    AdvanceOffering = 6,
    IntensifyTarget = 7,
    Intensifying = 8,  ///< The intensify screen shows; the list only keeps the offerings.
    IntensifyOfferings = 9,
    JuniorHero = 10,
    EvolutionTarget = 11,
    FormationChange = 12,
};

/// The tabs of the list while it is browsed.
enum class HeroListTab : uint8_t { Heroes = 0, Fragments = 1 };
