#pragma once

namespace localserver {

class Game;

/// Fills in the shared part of the veteran or the new player, from whatever the tables hold.
void makeSamplePlayer(Game& game);

}  // namespace localserver
