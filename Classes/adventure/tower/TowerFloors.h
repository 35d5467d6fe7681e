#pragma once

#include <string>

#include "data/tables/rows/TextId.h"

struct T_DungeonInfo;

// What the tower's screen and pop-ups share. Floors count from 1.

inline constexpr TextId kTowerFloorName{40570};  ///< %d: the floor
inline constexpr TextId kTowerFloorGoal{40577};  ///< the caption before the goal

int towerFloorCount();
/// Null for a floor that the tower does not have.
const T_DungeonInfo* towerFloorInfo(int floor);
/// What a floor asks of the player: its first star condition, in words.
std::string towerFloorGoal(const T_DungeonInfo& floor);
/// Asks for the floor's battle, which is fought without an aid hero.
void enterTowerFloor(int floor);
