#pragma once

#include <map>
#include <vector>

#include "localserver/game/Game.h"
#include "net/protocol/DungeonAnswers.h"

// Battles of every kind. The kinds with rules of their own (attempts, floors, bosses) listen to the events
// below, each in its own family.

namespace localserver {

/// What has dropped and is not the player's yet.
struct Loot {
    int32_t gold = 0;
    std::map<uint16_t, int32_t> items;  ///< counts by item id
    std::vector<uint16_t> heroes;
};

/// The battle in progress. The client plays it; the server follows the reports and trusts the score.
struct Battle {
    struct Monster {
        const T_MonsterInfo* row = nullptr;
        int64_t damage = 0;
        bool looted = false;
    };

    const T_DungeonInfo* dungeon = nullptr;
    MSG_RESP_ENTER_DUNGEON entry;
    MSG_RESP_PLAYER_DATA_KEEP_DUNGEON kept;  ///< as at the start of the present wave
    std::map<uint32_t, Monster> monsters;    ///< by object id
    int64_t damageDealt = 0;                 ///< to all monsters, a world boss included
    Loot loot;
};

/// The player asks to enter a dungeon, and nothing has been paid yet. A listener may clear `allowed`.
struct EntryAsked {
    const T_DungeonInfo& dungeon;
    bool& allowed;
};
/// A battle has begun. A resumed one does not begin again.
struct BattleBegan {
    const T_DungeonInfo& dungeon;
};
/// A battle is over and its answer is about to be sent. A listener may change the answer; its gold,
/// experience and god jade are then paid as it says.
struct BattleEnding {
    const Battle& battle;
    MSG_RESP_LEAVE_DUNGEON& answer;

    bool won() const { return answer.score != MSG_RESP_LEAVE_DUNGEON::kDefeat; }
};
/// A dungeon was won or swept, and its rewards are paid.
struct DungeonCleared {
    const T_DungeonInfo& dungeon;
    uint8_t stars;
};

/// The hero of another player who comes along.
struct AidChoice {
    uint8_t position = kNoAidPosition;
    int64_t userId = 0;
};

/// Begins a battle with the current formation, in place of any other, and sends the entry answer. It checks
/// nothing and takes no stamina: that is for the caller.
void beginBattle(Game& game, const T_DungeonInfo& dungeon, AidChoice aid = {}, uint32_t worldBossId = 0);
/// Null between battles.
Battle* currentBattle(Game& game);

/// Rolls what a monster leaves and adds it to the loot. Diamonds and friendship points are the player's at
/// once, and without a push, because the client adds them when it reads the result.
MSG_RESP_DUNGEON_OBJECT_DEAD rollDrops(Game& game, const T_MonsterInfo& monster, Loot& loot);
/// The items and heroes of the loot. Its gold is paid with the dungeon's own.
void grantDrops(Game& game, const Loot& loot);

}  // namespace localserver
