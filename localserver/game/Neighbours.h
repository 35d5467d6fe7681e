#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "net/protocol/PlayerRecords.h"

// The made-up other players: aid, friends and rivals on the leaderboards.

namespace localserver {

class Game;

/// Always the same ones, the highest level first.
const std::vector<MSG_PLAYER_BASE_DB>& neighbours(Game& game);

/// The card of a neighbour or of the player.
std::optional<MSG_PLAYER_BASE_DB> cardOf(Game& game, int64_t userId);
std::optional<MSG_PLAYER_BASE_DB> cardOf(Game& game, std::string_view name);
MSG_PLAYER_BASE_DB ownCard(Game& game);

}  // namespace localserver
