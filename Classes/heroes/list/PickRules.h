#pragma once

#include <set>
#include <string_view>

#include "data/tables/rows/TextId.h"
#include "heroes/list/HeroListState.h"

// Which heroes each state of the hero list shows, how it marks them, and which it refuses.

/// The state of the list and the heroes that the pick is about.
struct PickContext {
    HeroListState state = HeroListState::Browse;
    /// The hero being intensified or advanced, or the one whose slot is to be filled anew.
    uint32_t subject = 0;
    uint32_t advanceOffering = 0;
};

std::set<uint32_t> hiddenHeroes(const PickContext& pick);
/// The picture that greys a hero out; empty for none.
std::string_view statusMarkOf(uint32_t onlyId, const PickContext& pick);

/// Whether it stands in any formation or is a current junior, and so may not be given up.
bool isInService(uint32_t onlyId);
bool isCurrentJunior(uint32_t onlyId);

// Why a hero may not take the place of `replaced`; None when it may.

TextId refusalAsJunior(uint32_t onlyId, uint32_t replaced);
TextId refusalAsFighter(uint32_t onlyId, uint32_t replaced);
