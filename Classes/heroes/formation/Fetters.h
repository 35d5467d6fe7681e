#pragma once

#include <string>
#include <vector>

#include "data/tables/rows/HeroRows.h"

// Which fetters the team has, and which of them hold. Heroes of one series (fetter id) count as the same.

/// A fetter of one of the fighters.
struct TeamFetter {
    const T_Fetters* fetter = nullptr;
    const T_HeroInfo* owner = nullptr;
    int slot = 0;  ///< the owner's

    /// The series it asks for besides the owner's.
    std::vector<uint16_t> partners() const;
    bool isActive() const;
};

/// The series of an owned hero; 0 for a hero that the player does not own.
uint8_t seriesOf(uint32_t onlyId);
/// Those of formation 0, whichever is current, in the order of its slots.
std::vector<TeamFetter> teamFetters();
/// Whether a hero of the series is a current fighter or junior.
bool isSeriesPresent(uint16_t series);
/// How many current fighters and juniors belong to the fetter's series, the owner's included.
std::size_t countMembersPresent(const T_Fetters& fetter);
/// The owned hero of the series that is most advanced, then highest in level, then oldest; 0 for none.
uint32_t bestHeroOfSeries(uint16_t series);
