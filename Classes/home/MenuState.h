#pragma once

#include <cstdint>

/// Which screen the main menu shows.
enum class E_Layer_State : uint8_t {
    None = 0,  ///< Before the first switch.
    Home = 1,
    Shop = 2,
    Achievements = 3,  ///< Also the daily login rewards.
    Mail = 4,
    Settings = 5,
    HeroAtlas = 6,
    Formation = 7,
    HeroList = 8,
    HeroDetail = 9,
    Intensify = 10,
    Evolution = 11,
    Refining = 12,
    Advance = 13,
    Tasks = 14,
    SocialMenu = 15,
    Friends = 16,
    SocialReserved = 17,  ///< Has a title but no screen.
    BattleModes = 18,
    DungeonMaps = 19,
    NormalStages = 20,
    BattleReady = 21,
    AidChoice = 22,
    ActiveStages = 23,
    WorldBoss = 24,
    ItemBag = 25,
    BossDamageRanks = 26,
    ActivitySelection = 27,
    Activities = 28,
    Tower = 29,
    Farm = 30,  ///< Has a title but no screen.
};
using MenuState = E_Layer_State;

/// The buttons of the main menu's bottom bar, from left to right.
enum class MainButton : uint8_t { Home = 1, Formation = 2, Dungeons = 3, Shop = 4, ItemBag = 5 };

/// The counters of the main menu's top bar. Friendship points have a sound but no counter.
enum class CurrencyKind : uint8_t { Gold = 1, Diamonds = 2, Friendship = 3 };

/// The buttons of the main menu's top bar, from left to right.
enum class InfoButton : uint8_t { Profile = 1, Stamina = 2, Gold = 3, Diamonds = 4 };
