#pragma once

#include <cstdint>

struct T_DungeonInfo;

// What the screens around a battle share.

/// The row of that dungeon, or in a world-boss battle of the current boss. Null when there is none.
const T_DungeonInfo* foughtDungeon(uint16_t dungeonId);

/// Shows the tower afresh, also when it is the main menu's current screen.
void returnToTower();
/// Tells what the fight against the world boss has earned.
void showWorldBossEarnings();
