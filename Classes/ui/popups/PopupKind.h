#pragma once

#include <cstdint>

/// The pop-ups of the pop-up host. Of several open ones, the back key acts on the lowest number.
enum class E_TipContent_Type : uint8_t {
    None = 0,
    SortMenu = 1,
    AutoSelect = 2,
    Victory = 3,
    Defeat = 4,
    SoundSettings = 5,
    ReadMail = 6,
    NameEntry = 7,
    Guide = 8,
    HeroComparison = 9,
    FriendActions = 10,
    Recharge = 11,
    MoneyTree = 12,
    EvolutionEffect = 13,
    DropInfo = 14,
    DungeonInfo = 15,
    AidFriendOffer = 16,
    StorySummary = 17,
    RewardList = 18,
    TowerRewards = 19,
    TowerRanks = 20,
    BossAwards = 21,
    SummonResults = 22,
    Plot = 23,
    Cartoon = 24,
    Vip = 25,
    MonthSignIn = 26,
    Spotlight = 27,
    Questionnaire = 28,
    Share = 29,
    EvolutionResult = 30,
    NewcomerGift = 31,
    NewFunction = 32,
    BossShop = 33,
    TowerEntry = 34,
    Explanation = 35,
    FightRanks = 36,
    HeroSources = 37,
    GiftCode = 38,
    BossDamageRanks = 39,
    Notice = 40,
    MessageBox = 41,
    ConnectionFailure = 42,
};
using PopupKind = E_TipContent_Type;

/// Kinds 1 to this one are made during loading; the rest come with the host.
constexpr PopupKind kLastLoadedPopup = PopupKind::BossDamageRanks;

/// What the item summary bubble describes.
enum class SummaryKind : uint8_t { Item = 1, Hero = 2 };

/// What the share pop-up boasts of.
enum class ShareKind : uint8_t { SummonedHero = 1, Victory = 2, PeachResult = 3 };

/// The two halves of the opening cartoon.
enum class CartoonKind : uint8_t { BeforeFirstBattle = 1, AfterFirstBattle = 2 };

/// Selects the buttons of the notice box and what they do.
enum class NoticeKind : uint8_t { Maintenance = 1, UpdateOffered = 2, UpdateRequired = 3, Information = 4 };

/// Why the connection-failure dialog shows.
enum class ConnectFailReason : uint8_t {
    None = 0,
    LinkLost = 1,  ///< Also a failed game-information download or login-server connection.
    MiddleServer = 2,
    LoginError1 = 3,
    LoginError2 = 4,
    LoginError3 = 5,
};
