// Entering, following, keeping and settling a battle.

#include "localserver/families/BattleFamily.h"

#include <optional>

#include "data/tables/rows/HeroStats.h"
#include "localserver/game/Neighbours.h"
#include "localserver/game/Rules.h"
#include "net/protocol/DungeonRequests.h"
#include "net/protocol/DungeonSpawns.h"

namespace localserver {
namespace {

using BattleSlot = std::optional<Battle>;

constexpr std::size_t kCertain = 10000;  // the tables' chances are in ten-thousandths
// Bounds the roll for a battle's random parameter to 0 through 65535.
constexpr std::size_t kRandomParameters = 1 << 16;
constexpr uint8_t kNoAttacker = 255;

// ---- Entering

FetterSet fetterTeamOf(const StaticTables& tables, const MSG_PLAYER_BASE_DB& card) {
    // The fetter ids of the heroes and juniors on the card. Base ids without a row, such as those
    // of empty places, add nothing.
    FetterSet team;
    const auto add = [&](uint16_t baseId) {
        if (const T_HeroInfo* row = tables.getHeroInfo(baseId)) team.insert(row->fetterId);
    };
    for (const MSG_HERO_DB& hero : card.heroes) add(hero.baseId);
    for (const uint16_t baseId : card.juniorBaseIds) add(baseId);
    return team;
}

BattleHeroRecord fighterOf(const StaticTables& tables, const MSG_HERO_DB& hero, const FetterSet& team) {
    // The fetter set is an input to the stats, so the whole team must be collected before the
    // first fighter is computed.
    const HeroStats stats(tables, {hero.baseId, hero.level, hero.advance}, team);
    return {.id = hero.onlyId,
            .level = hero.level,
            .baseId = hero.baseId,
            .attack = static_cast<uint16_t>(std::min(stats._calculationAttackVal(), int{UINT16_MAX})),
            .friendAttack = static_cast<uint32_t>(stats._calculationSkillAttackVal()),
            .hp = static_cast<uint32_t>(stats._calculationHpVal()),
            .standSpeed = static_cast<uint16_t>(stats._calculationSpeedVal())};
}

void lineUp(Game& game, MSG_RESP_ENTER_DUNGEON& entry) {
    const MSG_PLAYER_BASE_DB card = ownCard(game);
    const FetterSet team = fetterTeamOf(game.tables(), card);
    for (std::size_t slot = 0; slot < kBattleHeroSlots; ++slot) {
        entry.heroes[slot] = fighterOf(game.tables(), card.heroes[slot], team);
    }
}

void hireAid(Game& game, AidChoice aid, Battle& battle) {
    const auto owner = aid.position != kNoAidPosition ? cardOf(game, aid.userId) : std::nullopt;
    if (!owner) return;
    // The aid is computed with an empty fetter set, so the player's team and the neighbour's own
    // do not affect its stats.
    battle.entry.aidHero = fighterOf(game.tables(), owner->heroes[0], {});
    battle.entry.aidHero.id = game.player.nextHeroId++;  // an id that no hero of the team has
    battle.kept.aidPosition = aid.position;
    // The client checks no balance, so the aid takes what points there are.
    earn(game, PlayerAttribute::FriendshipPoints, -game.configured("FriendShip_Consume", "Aid_UnFriend"));
}

/// The client sends no snapshot of the first wave.
BattleProgress startingProgress(const T_DungeonInfo& dungeon, uint32_t randomParameter) {
    BattleProgress progress{
        .dungeonId = dungeon.id, .round = 1, .randomParameter = randomParameter, .attackerSlot = kNoAttacker};
    for (std::size_t star = 0; star < progress.starFlags.size(); ++star) {
        // A combo star has to be earned and starts unset. The stars for other conditions start
        // set, as they hold until something breaks them.
        progress.starFlags[star] = dungeon.starConditions[star].kind != StarConditionKind::ComboAtLeast;
    }
    return progress;
}

bool admits(Game& game, const T_DungeonInfo& dungeon) {
    const bool followsAnother = dungeon.kind == DungeonKind::Story || dungeon.kind == DungeonKind::Elite;
    // Story and Elite dungeons open once the one before them has a score entry; the mere presence
    // of the entry counts, not its stars. An openedBy of 0 means there is none before.
    const bool isOpen =
        !followsAnother || dungeon.openedBy == 0 || game.player.dungeonScores.contains(dungeon.openedBy);
    // World bosses are refused on this path; their battles need a worldBossId, which enter does
    // not pass to beginBattle.
    bool allowed = isOpen && dungeon.kind != DungeonKind::WorldBoss;
    game.announce(EntryAsked{dungeon, allowed});
    // Stamina is taken last, after the listeners have had their say, so a refused entry costs
    // nothing.
    return allowed && pay(game, PlayerAttribute::Stamina, dungeon.staminaCost);
}

void enter(Game& game, const MSG_REQUEST_ENTER_DUNGEON& request) {
    const T_DungeonInfo* dungeon = game.tables().getDungeonInfo(request.baseID);
    if (!dungeon || !admits(game, *dungeon)) return game.send(MSG_RESP_ENTER_DUNGEON{{}, request.baseID});
    beginBattle(game, *dungeon, {request.replacepos, request.AssUseID});
}

void sendSpawns(Game& game) {
    Battle* battle = currentBattle(game);
    if (!battle) return game.send(MSG_RESP_DUNGEON_INFO{});

    const MSG_RESP_DUNGEON_INFO info = layOutSpawns(game.tables(), *battle->dungeon);
    // Object ids come from the laid-out answer and the rows from the same wave and slot of the
    // dungeon, so both must use the same order. A zero id ends the wave.
    for (std::size_t wave = 0; wave < kBattleWaves; ++wave) {
        for (std::size_t slot = 0; slot < kSlotsPerWave && info.monsterIds[wave][slot] != 0; ++slot) {
            // In a resumed wave the monsters stand again, but none drops twice.
            Battle::Monster& monster = battle->monsters[info.monsterIds[wave][slot]];
            monster.row = game.tables().getMonsterInfo(battle->dungeon->monsters[wave][slot].monsterId);
            monster.damage = 0;
        }
    }
    game.send(info);
}

// ---- Following

void noteMonsterChange(Game& game, Battle& battle, uint32_t objectId, int64_t change) {
    // Only losses count, and they count before the lookup, so damage to an object that is not
    // among the known monsters is still included.
    battle.damageDealt += std::max<int64_t>(0, -change);
    const auto found = battle.monsters.find(objectId);
    if (found == battle.monsters.end() || !found->second.row) return;

    Battle::Monster& monster = found->second;
    // Negative changes are damage and positive ones healing. For a monster with 100 hp, changes of
    // -60, +20 and -60 bring the damage to 60, 40 and 100, and it drops on the last, while
    // damageDealt has grown by 120.
    monster.damage -= change;
    // The looted flag is set only once the damage reaches the hp, because the second test runs
    // only then. Further hits on a dead monster end here.
    if (monster.damage < monster.row->hp || std::exchange(monster.looted, true)) return;
    MSG_RESP_DUNGEON_OBJECT_DEAD drops = rollDrops(game, *monster.row, battle.loot);
    drops.objectId = objectId;
    game.send(drops);
}

void followRound(Game& game, const MSG_REQUEST_SRV_ROUND& report) {
    Battle* battle = currentBattle(game);
    for (const HpChangeRecord& entry : report.changes()) {
        if (battle && entry.type == E_Object_Type::Monster) {
            noteMonsterChange(game, *battle, entry.id, entry.change);
        }
    }
}

// ---- Keeping

void keepSnapshot(Game& game, const MSG_REQUEST_ROUND_CHECK& snapshot) {
    // A snapshot for a dungeon other than the current one is ignored, so a late message cannot
    // overwrite the new battle's progress.
    if (Battle* battle = currentBattle(game); battle && snapshot.progress.dungeonId == battle->dungeon->id) {
        battle->kept.progress = snapshot.progress;
        battle->kept.heroes = snapshot.heroes;
    }
}

void sendKeptBattle(Game& game) {
    const Battle* battle = currentBattle(game);
    // World boss battles and the first dungeon are not offered for resuming.
    if (!battle || battle->entry.worldBossId != 0 || battle->dungeon->id == kFirstDungeonId) return;

    // The loot is added to a copy. Added to the battle's own record, it would be listed again at
    // each login.
    MSG_RESP_PLAYER_DATA_KEEP_DUNGEON kept = battle->kept;
    const auto add = [&kept](T_Drop drop) { kept.entries.append(kept.count, drop); };
    add({KeptDropKind::Gold, 0, battle->loot.gold});
    for (const auto& [itemId, count] : battle->loot.items) add({KeptDropKind::Item, itemId, count});
    for (const uint16_t baseId : battle->loot.heroes) add({KeptDropKind::Hero, baseId, 1});
    game.send(kept);
}

void resume(Game& game) {
    const Battle* battle = currentBattle(game);
    // The entry is the one built at the start, with the same random parameter and heroes. An empty
    // entry says that there is nothing to resume.
    game.send(battle ? battle->entry : MSG_RESP_ENTER_DUNGEON{});
}

// ---- Settling

void recordScore(Game& game, const T_DungeonInfo& dungeon, uint8_t stars) {
    if (dungeon.kind == DungeonKind::Tower || dungeon.kind == DungeonKind::WorldBoss) return;
    uint8_t& best = game.player.dungeonScores[dungeon.id];
    // A worse repeat does not lower the score. The entry created here is also what opens the next
    // dungeon in admits.
    best = std::max(best, stars);
}

void leave(Game& game, const MSG_REQUEST_LEAVE_DUNGEON& request) {
    // The battle is taken out of the state first, so a repeated request finds none and pays
    // nothing. That also ends a battle whose dungeon id does not match the request.
    BattleSlot battle = std::exchange(game.state<BattleSlot>(), std::nullopt);
    MSG_RESP_LEAVE_DUNGEON answer{{}, request.dungeonId, MSG_RESP_LEAVE_DUNGEON::kLeft};
    if (!battle || battle->dungeon->id != request.dungeonId) return game.send(answer);

    const T_DungeonInfo& dungeon = *battle->dungeon;
    answer.score = std::min(request.score, kMaxStars);
    // The ending refers to the answer itself, so won() follows the score as it stands, including a
    // listener's change to it.
    const BattleEnding ending{*battle, answer};
    if (ending.won()) {
        answer.gold = dungeon.gold + battle->loot.gold;
        answer.experience = dungeon.experience;
    }
    // Announced after gold and experience are filled in and before anything is paid, as the
    // amounts paid below are read back from the answer.
    game.announce(ending);

    // The client has put the items into its bag as they dropped, so they stay after a defeat too.
    if (!ending.won()) battle->loot.heroes.clear();
    grantDrops(game, battle->loot);
    if (answer.gold != 0) earn(game, PlayerAttribute::Gold, answer.gold);
    if (answer.godJade != 0) earn(game, PlayerAttribute::GodJade, answer.godJade);
    if (answer.experience != 0) gainExperience(game, answer.experience);
    if (ending.won()) {
        recordScore(game, dungeon, answer.score);
        // The score is recorded first, so listeners to this event already see the new best.
        game.announce(DungeonCleared{dungeon, answer.score});
    }
    game.send(answer);
}

}  // namespace

void beginBattle(Game& game, const T_DungeonInfo& dungeon, AidChoice aid, uint32_t worldBossId) {
    // Any earlier battle is destroyed here together with its unpaid loot.
    Battle& battle = game.state<BattleSlot>().emplace();
    // Only the address is kept, so the row must outlive the battle.
    battle.dungeon = &dungeon;
    battle.entry = {{}, dungeon.id, worldBossId, /*result=*/1};
    battle.entry.randParam = static_cast<uint32_t>(game.random(kRandomParameters));
    // The kept progress needs the same random parameter as the entry, which is why the roll comes
    // first.
    battle.kept.progress = startingProgress(dungeon, battle.entry.randParam);
    lineUp(game, battle.entry);
    hireAid(game, aid, battle);
    game.announce(BattleBegan{dungeon});
    game.send(battle.entry);
}

Battle* currentBattle(Game& game) {
    BattleSlot& battle = game.state<BattleSlot>();
    // The pointer is good only until the battle is left, deleted or replaced, so fetch it anew for
    // each request.
    return battle ? &*battle : nullptr;
}

MSG_RESP_DUNGEON_OBJECT_DEAD rollDrops(Game& game, const T_MonsterInfo& monster, Loot& loot) {
    MSG_RESP_DUNGEON_OBJECT_DEAD drops{{}, E_Object_Type::Monster};
    const auto falls = [&game](const auto& drop) { return game.random(kCertain) < drop.chance; };

    // The answer has room for one currency.
    if (const auto coins = std::ranges::find_if(monster.currencyDrops, falls);
        coins != monster.currencyDrops.end()) {
        drops.currency = static_cast<DropCurrency>(coins->kind);
        drops.amount = coins->amount;
    }
    switch (drops.currency) {
        case DropCurrency::Gold: loot.gold += drops.amount; break;
        case DropCurrency::Diamonds: earn(game, PlayerAttribute::Diamonds, drops.amount, Push::No); break;
        case DropCurrency::FriendshipPoints:
            earn(game, PlayerAttribute::FriendshipPoints, drops.amount, Push::No);
            break;
        case DropCurrency::None: break;
    }
    for (const T_ItemDrop& item : monster.itemDrops) {
        // An item enters the loot only if the answer had room for it, so the player gets just what
        // the client was shown.
        if (!falls(item) || !drops.itemIds.append(drops.itemCount, item.itemId)) continue;
        // The append has already raised the count, so the new item stands at the count less one.
        drops.itemAmounts[drops.itemCount - 1] = static_cast<uint16_t>(item.amount);
        loot.items[item.itemId] += item.amount;
    }
    for (const HeroDrop& hero : monster.heroDrops) {
        if (falls(hero) && drops.heroEntries.append(drops.heroCount, hero.heroId)) {
            loot.heroes.push_back(hero.heroId);
        }
    }
    return drops;
}

void grantDrops(Game& game, const Loot& loot) {
    for (const auto& [itemId, count] : loot.items) addItem(game, itemId, count);
    for (const uint16_t baseId : loot.heroes) addHero(game, baseId);
}

void addBattleFamily(Registry& registry) {
    registry.on<MSG_REQUEST_ENTER_DUNGEON>(enter);
    registry.on<MSG_REQUEST_DUNGEON_INFO>(sendSpawns);
    registry.on<MSG_REQUEST_SRV_ROUND>(followRound);
    registry.on<MSG_REQUEST_ROUND_CHECK>(keepSnapshot);
    registry.on<MSG_REQUEST_KEEP_DUNGEON>(resume);
    registry.on<MSG_REQUEST_DEL_REC_DUNGEON>([](Game& game) { game.state<BattleSlot>().reset(); });
    registry.on<MSG_REQUEST_LEAVE_DUNGEON>(leave);
    registry.when<SendLoginData>(sendKeptBattle);
}

}  // namespace localserver
