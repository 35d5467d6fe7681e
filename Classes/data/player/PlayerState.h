#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "net/protocol/PlayerRecords.h"
#include "net/protocol/ShopRecords.h"

// The groups of plain values in CPlayer. Changing one refreshes nothing, so handlers and screens read
// and write them directly.

struct T_ItemInfo;

/// Hero unique ids by slot; 0 is an empty slot.
using Formation = std::array<uint32_t, kFormationSlots>;
using JuniorFormation = std::array<uint32_t, kJuniorSlots>;

/// A number of seconds that the server gave, and the local time at which it did.
struct ServerCountdown {
    int64_t seconds = 0;
    int64_t startedAt = 0;

    /// Starts counting now.
    void start(int64_t newSeconds);
    /// What is left by now, never below 0.
    int64_t remaining() const;
};

/// For what a screen asks the server for once and then keeps, such as today's offers and their counts. It
/// is due again after every login: an answer may have been lost with the old link, and the server's counts
/// went on meanwhile.
class OncePerLogin {
public:
    bool isDue() const;
    void markDone();
    /// Whether it is due; from now on it is done.
    bool take();
    void forget() { m_doneInLogin.reset(); }

private:
    std::optional<uint32_t> m_doneInLogin;
};

/// An owned stack of fragments.
struct PatchStack {
    const T_ItemInfo* item = nullptr;
    uint16_t count = 0;
};
using T_HeroPatchInfo = PatchStack;
using T_ItemPatchInfo = PatchStack;

/// Today's attempts at an active dungeon.
struct ActiveAttempts {
    uint8_t played = 0;  // victories: only a victory uses an attempt
    uint8_t bought = 0;

    uint8_t leftOf(uint8_t dailyAttempts) const {
        return static_cast<uint8_t>(dailyAttempts + bought - played);
    }
};

struct TowerState {
    uint8_t playsToday = 0;
    uint16_t playsBoughtToday = 0;
    uint8_t resetsToday = 0;
    uint8_t currentFloor = 0;  // the next to fight, from 1
    uint8_t bestFloor = 0;     // a sweep runs up to it
    ServerCountdown sweep;     // see CPlayer::setTowerRushTime
    /// From the answer that starts a sweep until the push of the floor that it reached; a login takes it from
    /// the sweep's seconds left.
    bool sweeping = false;
};

struct WorldBossState {
    int32_t challengesLeft = 0;
    ServerCountdown challengeRestore;
    uint8_t challengesBoughtToday = 0;
    uint8_t shopPurchases = 0;
    T_WorldBossRank_DB rank;
};

struct MoneyTreeState {
    uint8_t usesToday = 0;
    int32_t nextCost = 0;  // diamonds
    int32_t nextGold = 0;
};

/// The mystery shop's list, as the server last sent it.
struct MysteryStock {
    std::vector<MSG_MYSTERYSHOP_DB> entries;
    ServerCountdown freeRefresh;  // 0 seconds: none is coming
};

struct ShopState {
    ServerCountdown freeDraw;                       // 0 seconds: a free summon is ready
    int drawsUntilGuaranteed = kDrawsPerGuarantee;  // 1: the next diamond draw is the guaranteed one
    uint8_t mysteryRefreshesToday = 0;
    MysteryStock mysteryStock;
    MoneyTreeState moneyTree;
};

struct MonthCardState {
    uint8_t type = 0;
    int32_t endTime = 0;        // seconds since the epoch; 0: no card
    int32_t lastClaimTime = 0;  // 0: never
};

struct NewcomerGiftState {
    int64_t startTime = 0;
    uint32_t receivedDays = 0;  // bit n: day n + 1
};

/// What the player has taken or may take of the activities' rewards.
struct ActivityState {
    MonthCardState monthCard;
    NewcomerGiftState newcomerGift;
    uint32_t openServerClaims = 0;  // bit n: day n
    uint32_t growthPlan = 0;        // 0: not bought; bit b: the step with that claim bit
    bool firstRechargeClaimed = false;
    bool welfareClaimedToday = false;
    bool vipRewardClaimed = false;
    bool signedToday = false;
    bool peachPlayed = false;  // in the current window
    bool peachWindowOpen = false;
};

/// The activity that multiplies the gains of battles.
struct DungeonGiftState {
    bool open = false;      // set by the server's switch and by the overlay's watch of the period
    int64_t startTime = 0;  // server time
    int64_t endTime = 0;
    std::map<uint8_t, T_DungeonGiftInfo> byBattleKind;
};

enum class MapTab : uint8_t { Normal = 1, Elite = 2, Active = 3 };

/// The battle being entered; the screen that enters it fills this in.
struct BattleContext {
    BattleKind kind = BattleKind::Story;
    MapTab mapTab = MapTab::Normal;  // where the dungeon map returns to
    uint16_t dungeonId = 0;
    uint16_t activeDungeonToBuy = 0;  // whose attempts the purchase offer is about
    MSG_AID_DB aid;                   // the chosen companion

    /// While the story summary shows, the battle waits and the whole dungeon-information answer is kept.
    bool started = false;
    std::vector<uint8_t> deferredDungeonInfo;
};

/// A battle that was interrupted and can be resumed.
struct KeptBattle {
    BattleProgress progress;
    uint8_t aidPosition = kNoAidPosition;
    std::array<BattleHeroState, kFormationSlots> heroes{};
    std::vector<T_Drop> drops;

    bool exists() const { return progress.dungeonId != 0; }
};

struct Mailbox {
    std::map<int64_t, MSG_MAIL_DB> mails;
    /// Mails whose attachments came while the game runs: a later list that still calls one new or read has it
    /// received all the same.
    std::set<int64_t> received;
    bool receiving = false;  // between the first and the last page of a list
    /// The newest mail that a list has brought, or whose index led to a list that has come; it stays when
    /// that mail is deleted.
    int64_t newestId = 0;
    int64_t askedFor = 0;  // the newest index when the list was last asked for
};
