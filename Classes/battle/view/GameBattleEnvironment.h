#pragma once

class BattleEnvironment;

/// The simulation's tie to the running game: its tables, the player, the server link and the battle layer.
BattleEnvironment& battleEnvironment();
