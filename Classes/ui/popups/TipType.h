#pragma once

#include <cstdint>

/// Selects the buttons of the message box and what they do.
enum class CommonTipType : uint8_t {
    None = 0,
    LeaveBattle = 1,
    Blocking = 2,  ///< No button: the player can only read it.
    Notice = 3,
    DeleteFriend = 4,
    GoRecharge = 5,
    BuyHeroSlots = 6,
    SellHeroes = 7,
    Intensify = 8,
    RefreshDailyTasks = 9,
    HeroSlotsFull = 10,
    BuyShopItem = 11,
    BuyActiveAttempts = 12,
    BuyEliteAttempts = 13,
    RefineHeroes = 14,
    FinishTask = 15,
    InertNotice = 16,  ///< Its OK button does nothing.
    FirstBattle = 17,
    ResumeBattle = 18,
    MysteryExchange = 19,
    GoMoneyTree = 20,
    PatchPrompt = 21,
    SecondPatchPrompt = 22,
    ReviveHero = 23,
    NextWave = 24,
    MaterialMissing = 25,
    RemoveJuniorHero = 26,
    BuyTowerAttempts = 27,
    BuyBossAttempts = 28,
    RefreshAidList = 29,
    FinishTowerSweep = 30,
    ResetTower = 31,
    SecondBlocking = 32,
    IntensifyBeforeEvolution = 33,
    MysteryRefreshRecharge = 34,
    SecondIntensify = 35,
    ShopCurrencyShort = 36,
    SweepNotice = 37,
    KeepButtons = 38,  ///< Leaves the buttons as the previous message set them.
    PeachResult = 39,
    GoRefining = 40,
    BossShopExchange = 41,
    ReceiveAllGifts = 42,
    AfterBattleNotice = 43,
    SecondGoRecharge = 44,
    GoTower = 45,
    GoWorldBoss = 46,
    GoActiveDungeons = 47,
};
using TipType = CommonTipType;
