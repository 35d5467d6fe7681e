#pragma once

#include <cstdint>

// What tasks count. Battles are heard of through their own events; for the rest, the family that grants the
// request announces it: `game.announce(DeedDone{Deed::OpenEgg, 10})`.

namespace localserver {

/// The values are the condition kinds of the task table.
enum class Deed : uint8_t {
    WinStoryBattle = 3,
    WinEliteBattle = 4,
    WinActiveBattle = 5,
    IntensifyHero = 6,
    OpenEgg = 7,
    SendGift = 8,
    ShakeMoneyTree = 9,
    ClearTowerFloor = 10,
    FightWorldBoss = 11,
};

struct DeedDone {
    Deed deed;
    int32_t times = 1;
};

}  // namespace localserver
