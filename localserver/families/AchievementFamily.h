#pragma once

#include "localserver/game/Game.h"
#include "net/protocol/ProgressAnswers.h"

// The player's achievement values, in which several families keep counters and flags for the client.

namespace localserver {

/// 0 for one that was never set.
int32_t achievementValue(Game& game, AchievementValue id);
/// Pushes the value when it has changed.
void setAchievementValue(Game& game, AchievementValue id, int32_t value);

}  // namespace localserver
