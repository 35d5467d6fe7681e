#pragma once

#include <cstdint>

#include "net/protocol/LoginDataRecords.h"

// What the game and the shared rules announce. Any type can be an event, so a family declares its own in a
// header of its own.

namespace localserver {

/// The player has just been made: the moment to add a family's share of the sample state.
struct PlayerCreated {};
/// The base record is about to be sent: the moment to bring its count-downs up to date.
struct LoginStarting {};
/// The base record has been sent: the moment to send a family's login data.
struct SendLoginData {};
/// The clock shows another second. Any number of them may have passed.
struct TimePassed {};
/// The local date has changed: the moment to reset daily counters.
struct NewDay {};

struct Paid {
    PlayerAttribute currency;
    int32_t amount;
};
struct LevelReached {
    uint8_t level;
};
struct HeroGained {
    uint16_t baseId;
};

}  // namespace localserver
