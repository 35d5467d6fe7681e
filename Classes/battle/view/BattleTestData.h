// The two answers that a server would send before a battle, made up for the offline battle.
#pragma once

#include "net/protocol/BattleRecords.h"

class StaticTables;

/// The dungeon and the heroes that the stored settings name; a mobile build has a fixed team.
MSG_RESP_ENTER_DUNGEON makeTestEntry();

/// Every wave's monsters and props, with the props that those bring in later, as far as there is room.
MSG_RESP_DUNGEON_INFO makeTestDungeonInfo(const StaticTables& tables, uint16_t dungeonId);
