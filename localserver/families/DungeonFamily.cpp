// Progress in the dungeons: scores, sweeps and star chests.

#include "localserver/families/BattleFamily.h"
#include "localserver/game/Rules.h"
#include "net/protocol/DungeonRequests.h"

namespace localserver {
namespace {

uint8_t scoreOf(const Game& game, uint16_t dungeonId) {
    // Looks up without inserting: an entry with 0 stars would count as a cleared dungeon when a
    // later one asks whether it is open.
    const auto found = game.player.dungeonScores.find(dungeonId);
    return found == game.player.dungeonScores.end() ? 0 : found->second;
}

void sendScores(Game& game) {
    game.sendList<MSG_RESP_PLAYER_DATA_DUNGEON>(game.player.dungeonScores, [](const auto& entry) {
        return MSG_DUNGEON_DB{.id = entry.first, .score = entry.second};
    });
}

// ---- Sweeps

bool payForSweep(Game& game, const T_DungeonInfo& dungeon) {
    // The order of the tests matters. Stamina is checked before the sweep item is taken, so a
    // player short of stamina does not lose the item, and it is paid last, when nothing else can
    // refuse.
    return dungeon.kind == DungeonKind::Story && scoreOf(game, dungeon.id) == kMaxStars &&
           canPay(game, PlayerAttribute::Stamina, dungeon.staminaCost) &&
           takeItem(game, dungeon.sweepItemId, 1) && pay(game, PlayerAttribute::Stamina, dungeon.staminaCost);
}

Loot lootAllMonsters(Game& game, const T_DungeonInfo& dungeon) {
    Loot loot;
    for (const auto& wave : dungeon.monsters) {
        for (const MonsterPlacement& monster : wave) {
            // Placements without a monster row are passed over. The others each roll once, as if
            // killed in a battle.
            if (const T_MonsterInfo* row = game.tables().getMonsterInfo(monster.monsterId)) {
                rollDrops(game, *row, loot);
            }
        }
    }
    // The answer has no place for these two, so their totals are pushed.
    for (const auto currency : {PlayerAttribute::Diamonds, PlayerAttribute::FriendshipPoints}) {
        earn(game, currency, 0);
    }
    return loot;
}

void listDrops(const Loot& loot, MSG_RESP_CLEAN_OUT& answer) {
    uint8_t heroes = 0;
    for (const uint16_t baseId : loot.heroes) answer.heroIds.append(heroes, baseId);
    uint8_t pieces = 0;
    for (const auto& [itemId, count] : loot.items) {
        // The answer has no counts, so an item is listed once per piece: 3 of one item become
        // three equal ids. A full list cuts only what is shown; sweep still grants the whole loot.
        for (int32_t piece = 0; piece < count; ++piece) answer.itemIds.append(pieces, itemId);
    }
}

void sweep(Game& game, const MSG_REQUEST_CLEAN_OUT& request) {
    const T_DungeonInfo* dungeon = game.tables().getDungeonInfo(request.dungeonId);
    if (!dungeon || !payForSweep(game, *dungeon)) return game.send(MSG_RESP_CLEAN_OUT{});

    const Loot loot = lootAllMonsters(game, *dungeon);
    MSG_RESP_CLEAN_OUT answer{{}, dungeon->id};
    // The dropped gold is joined with the dungeon's own here because grantDrops leaves gold out.
    answer.gold = dungeon->gold + loot.gold;
    answer.experience = dungeon->experience;
    listDrops(loot, answer);

    grantDrops(game, loot);
    earn(game, PlayerAttribute::Gold, answer.gold);
    gainExperience(game, answer.experience);
    // No score is recorded, since a sweep requires the full stars already. Listeners hear of it as
    // of a victory in battle.
    game.announce(DungeonCleared{*dungeon, kMaxStars});
    game.send(answer);
}

// ---- Star chests

/// Pays the world's first unclaimed chest if its stars are there.
bool claimNextChest(Game& game, uint8_t worldId) {
    const T_WorldInfo* world = game.tables().getWorldInfo(worldId);
    const T_DungeonReward_Info* row = game.tables().getDungeonRewardInfo(worldId);
    auto& worlds = game.player.base.starRewardWorlds;
    // Finds the world's own entry or the first free one, marked 0. Entries are filled from the
    // front and not freed here, so a world that has an entry is met before a free one.
    const auto entry = std::ranges::find_if(worlds, [=](uint8_t id) { return id == worldId || id == 0; });
    if (!world || !row || entry == worlds.end()) return false;

    int stars = 0;
    for (const uint16_t dungeonId : world->dungeonIds) stars += scoreOf(game, dungeonId);
    // The states run parallel to the worlds. Each holds the star count of the last chest claimed,
    // not a number of chests.
    uint8_t& claimed = game.player.base.starRewardStates[entry - worlds.begin()];
    // This relies on the chests standing in rising order of stars. With chests at 10, 20 and 30,
    // 10 claimed and 25 stars earned, the one at 20 is paid; the next request finds 30 and is
    // refused.
    const auto chest =
        std::ranges::find_if(row->chests, [claimed](const StarChest& next) { return next.stars > claimed; });
    if (chest == row->chests.end() || chest->stars > stars) return false;

    *entry = worldId;
    // The entry and its state are written only after all checks, so a refused claim does not
    // occupy a free entry.
    claimed = chest->stars;
    grant(game, {chest->type, chest->amount, chest->id});
    return true;
}

void claimChest(Game& game, const MSG_REQUEST_DUNGEON_STAR_REWARD& request) {
    const bool claimed = claimNextChest(game, request.worldId);
    // World id 0 in the answer means that no chest was paid.
    game.send(MSG_RESP_DUNGEON_STAR_REWARD{{}, claimed ? request.worldId : uint8_t{0}});
}

}  // namespace

void addDungeonFamily(Registry& registry) {
    registry.when<SendLoginData>(sendScores);
    registry.on<MSG_REQUEST_CLEAN_OUT>(sweep);
    registry.on<MSG_REQUEST_DUNGEON_STAR_REWARD>(claimChest);
}

}  // namespace localserver
