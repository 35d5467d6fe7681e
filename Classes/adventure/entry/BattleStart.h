#pragma once

struct MSG_RESP_DUNGEON_INFO;

/// Fills the entered battle with its monsters and props and begins to load it.
void startBattle(const MSG_RESP_DUNGEON_INFO& info);
