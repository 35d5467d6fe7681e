/*
 * Works out what offering heroes adds in experience, how far that experience carries a hero, and
 * what the next advance step takes. Everything is computed from the arguments and the tables, and
 * nothing is stored, so the caller applies the results.
 */
#include "data/tables/rows/HeroTraining.h"

#include "data/tables/rows/StaticTables.h"

uint32_t withOffering(uint32_t sum, const StaticTables& tables, const T_HeroInfo& kind,
                      HeroProgress offering) {
    // Below level 2 the kind's flat value counts, and the experience gathered so far does not.
    if (offering.level < 2) return sum + static_cast<uint32_t>(kind.offeredExp);
    return static_cast<uint32_t>(static_cast<float>(sum) + passedOnExp(tables, kind, offering));
}

float passedOnExp(const StaticTables& tables, const T_HeroInfo& kind, HeroProgress offering) {
    constexpr float kPassedOnShare = 0.8f;
    // At level 2 with 50 experience, after a first level that took 100, the total is 150 and 120
    // is passed on.
    const uint32_t total =
        static_cast<uint32_t>(tables.getHeroLvlTotalExp(kind.Star, offering.level)) + offering.exp;
    return static_cast<float>(total) * kPassedOnShare;
}

HeroProgress withExperience(const StaticTables& tables, const T_HeroInfo& kind, HeroProgress from,
                            uint32_t gained) {
    int64_t left = int64_t{from.exp} + gained;
    uint8_t level = from.level;
    for (; level < static_cast<uint8_t>(kind.levelCap); ++level) {
        // From level 1 with 30, a gain of 100 against needs of 50 and 120 ends at level 2 with 80.
        const int32_t needed = tables.getHeroExpInfo(kind.Star, level);
        if (left < needed) return {level, static_cast<uint32_t>(left)};
        left -= needed;
    }
    return {level, 0};
}

std::optional<AdvanceStep> advanceStepAfter(const StaticTables& tables, const T_HeroInfo& kind, uint8_t stars,
                                            uint8_t stage) {
    AdvanceStep step;
    // Stage 9 of 2 stars leads to stage 0 of 3 stars.
    const bool newStar = stage >= kLastAdvanceStage;
    step.stars = static_cast<uint8_t>(newStar ? stars + 1 : stars);
    step.stage = static_cast<uint8_t>(newStar ? 0 : stage + 1);
    const T_HeroAdvanceInfo* row = tables.getHeroAdvanceInfo(step.stars, step.stage);
    if (!row) return std::nullopt;

    if (!row->costs.empty()) step.cost = row->costs.front();
    // An element code of 0 wraps to a huge index, which the size check turns away, so the
    // materials stay empty.
    const std::size_t group = static_cast<std::size_t>(kind.Attribute) - 1;
    // The span points into the table row, so the step must not outlive it.
    if (group < row->materialsByElement.size()) step.materials = row->materialsByElement[group];
    step.needsDuplicate = row->needsDuplicate == 1;
    return step;
}
