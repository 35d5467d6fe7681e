#pragma once

#include "localserver/game/Game.h"

namespace localserver {

/// Counts today as signed and the newcomer gifts so far as received, without their rewards, so that neither
/// pops up after the next login.
void forgoTodaysGifts(Game& game);

}  // namespace localserver
