#pragma once

#include <map>
#include <set>

#include "net/protocol/PlayerAnswers.h"

namespace localserver {

/// What several families need of the player. What only one needs is in that family's `Game::state`.
struct Player {
    /// Identity, currencies, formations and daily counters, kept as they are sent at login.
    MSG_RESP_PLAYER_DATA_BASE base;

    std::map<uint32_t, MSG_HERO_DB> heroes;  ///< by unique id
    uint32_t nextHeroId = 1;
    std::set<uint16_t> atlas;                   ///< the atlas ids of all heroes ever owned
    std::map<uint16_t, uint16_t> items;         ///< counts by item id
    std::map<uint16_t, uint8_t> dungeonScores;  ///< the most stars won, by cleared dungeon
};

}  // namespace localserver
