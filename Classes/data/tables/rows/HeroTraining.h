#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "data/tables/rows/HeroRows.h"

class StaticTables;

// The rules of intensifying and advancing, on plain values. The server applies the same ones.

/// A level, and the experience gathered towards the next.
struct HeroProgress {
    uint8_t level = 1;
    uint32_t exp = 0;
};

/// The share of its own experience that a trained offering passes on.
float passedOnExp(const StaticTables& tables, const T_HeroInfo& kind, HeroProgress offering);
/// A sum of offered experience with one more offering in it. Single precision rounds it at every step.
uint32_t withOffering(uint32_t sum, const StaticTables& tables, const T_HeroInfo& kind,
                      HeroProgress offering);
/// Where so much more experience takes a hero. What is left over at the level cap is lost.
HeroProgress withExperience(const StaticTables& tables, const T_HeroInfo& kind, HeroProgress from,
                            uint32_t gained);

/// The stages of an advance star count from 0 to this one.
inline constexpr uint8_t kLastAdvanceStage = 9;

/// The next stage that a hero can reach, and what it takes.
struct AdvanceStep {
    uint8_t stars = 0;
    uint8_t stage = 0;
    AdvanceCost cost;
    std::span<const ItemCount> materials;
    bool needsDuplicate = false;

    bool costsSoulStones() const { return cost.currency == AdvanceCurrency::SoulStones; }
};

/// Nothing when the table has no stage after this one.
std::optional<AdvanceStep> advanceStepAfter(const StaticTables& tables, const T_HeroInfo& kind, uint8_t stars,
                                            uint8_t stage);
