#pragma once

#include <optional>

#include "data/tables/rows/HeroTraining.h"
#include "net/protocol/PlayerRecords.h"

/// The hero whose picture a button is made with, before it is given its own.
inline constexpr uint16_t kPlaceholderHero = 1;

/// One of the player's heroes together with the table row of its kind. Not to be kept: an answer may remove
/// the hero.
struct OwnedHero {
    const MSG_HERO_DB& record;
    const T_HeroInfo& kind;

    bool isGoldHero() const;
    bool isExpHero() const;
    /// A gold or an exp hero, which exist only to be sold or offered.
    bool isMaterial() const { return isGoldHero() || isExpHero(); }
    bool isUntrained() const { return record.level < 2; }
    bool isAtLevelCap() const { return record.level == static_cast<uint8_t>(kind.levelCap); }
    bool canEvolve() const { return kind.evolvesInto != 0; }
    HeroProgress progress() const { return {record.level, record.exp}; }
    /// All the experience it has gathered since level 1.
    uint32_t totalExp() const;
};

/// Nothing for a hero that is not owned, or whose kind the table lacks.
std::optional<OwnedHero> findOwnedHero(uint32_t onlyId);
