#pragma once

#include <cstdint>

/// What the wait indicator waits for. It shows while any id is registered.
enum class WaitId : uint8_t {
    Request = 0,    ///< shared by all ordinary requests, so the first answer clears it for all
    SdkLogin = 1,   ///< only ever removed
    Formation = 2,  ///< only ever removed
    PlayerName = 3,
    MiddleServer = 4,
    TowerSweep = 5,
    RankPage = 7,
    BattleLoading = 8,
    FriendSearch = 9,
    FriendPage = 200,
};

/// Why the invisible input shield is up.
enum class ShieldId : uint8_t {
    Transition = 1,  ///< a screen switch or a hero animation
};

/// An operation that may not be repeated too soon.
enum class CooldownId : uint8_t { HeroSort = 0 };

/// One operation's cool-down: the seconds before it may run again.
struct T_OperateFre {
    CooldownId id{};
    uint32_t remaining = 0;
};

/// Register and remove a wait id with the overlay. They do nothing while there is no overlay.
void beginWait(WaitId id = WaitId::Request);
void endWait(WaitId id = WaitId::Request);
