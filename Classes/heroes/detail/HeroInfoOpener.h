#pragma once

#include <cstdint>

/// Who opened the hero detail screen, and so where its Back button leads.
enum class HeroInfoOpener : uint8_t {
    HeroScreens = 0,  ///< Back follows the screen's HeroInfoBackMode.
    Victory = 1,
    DungeonInfo = 2,
    MysteryShop = 3,
    TowerRewards = 4,
    DropInfo = 5,
    FightRanks = 6,
    BossShop = 7,
    BossDamageRanks = 8,
    HeroFragments = 9,
    Activities = 10,
    NewcomerGift = 11,
};

/// Where Back leads when one of the hero screens opened the detail.
enum class HeroInfoBackMode : uint8_t { PreviousState = 0, Formation = 1, HeroList = 2, HeroAtlas = 3 };

/// What a swipe over the figure walks through.
enum class HeroInfoShowMode : uint8_t { Single = 0, HeroList = 1, Formation = 2, HeroAtlas = 3 };
