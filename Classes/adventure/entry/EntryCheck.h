#pragma once

#include <cstdint>

#include "data/player/PlayerState.h"
#include "ui/popups/TipType.h"

struct T_DungeonInfo;

// The way into a stage, shared by all the dungeon screens.

/// Whether the player has a free hero slot and the stamina. Otherwise the message box says what is missing.
bool requireRoomAndStamina(const T_DungeonInfo& dungeon);

/// Whether an attempt at an active dungeon is left today. Otherwise the message box offers to buy one, or
/// says that no more can be bought.
bool requireActiveAttempt(const T_DungeonInfo& dungeon);

/// What a Buy button shows: the offer of one more attempt, or, with false, that today's purchases are used
/// up.
bool offerAttempt(int price, int purchasesLeft, TipType purchase);

/// The entry check. When it passes, the stage is chosen for the next battle and the choice of an aid hero
/// follows, after a fresh list if the cached one has expired. A screen makes its own checks first.
bool enterStage(uint16_t dungeonId, BattleKind kind, MapTab returnTab);

/// Goes back to the screen on which the stage was chosen.
void returnToStageChoice();
