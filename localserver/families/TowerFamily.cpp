// The climbing tower: attempts, floors and their rewards, the reset and the sweep.

#include "data/tables/rows/Format.h"
#include "localserver/families/BattleFamily.h"
#include "localserver/families/MailFamily.h"
#include "localserver/game/Rules.h"
#include "net/protocol/TowerRecords.h"

namespace localserver {
namespace {

using enum PlayerAttribute;

constexpr uint8_t kVeteranFloor = 6;
constexpr uint8_t kVeteranBestFloor = 10;

// An empty time means that no sweep is running; a time in the past is a sweep that is over but not
// yet settled by endSweep.
struct Sweep {
    std::optional<int64_t> endTime;
};

// A setting that is missing from the configuration reads as 0.
int32_t setting(const Game& game, const char* name) {
    return game.configured("Other", name);
}

bool isSweeping(Game& game) {
    return game.state<Sweep>().endTime.has_value();
}

int32_t sweepSecondsLeft(Game& game) {
    return static_cast<int32_t>(std::max<int64_t>(game.state<Sweep>().endTime.value_or(0) - game.now(), 0));
}

// Rounds up, so a floor that has been started but not completed still counts as left: one second
// more than two floors' time gives 3.
int32_t floorsLeftToSweep(Game& game) {
    return (sweepSecondsLeft(game) + kSweepSecondsPerFloor - 1) / kSweepSecondsPerFloor;
}

// Either table may lack the floor. The rewards of the reward row come first, then the soul stones
// of the floor's dungeon; with neither row the list is empty.
std::vector<T_Reward> rewardsOf(const Game& game, uint16_t floor) {
    std::vector<T_Reward> rewards;
    if (const auto* row = game.tables().getTowerRewardInfo(floor)) rewards = row->rewards;
    if (const auto* dungeon = game.tables().getClimbTowerInfos(floor)) {
        rewards.push_back({RewardType::SoulStones, dungeon->towerRewardAmount});
    }
    return rewards;
}

// ---- Battles

void admit(Game& game, const EntryAsked& entry) {
    // This handler only ever withdraws permission, so it cannot undo a refusal by another
    // listener. The player needs an attempt, must ask for exactly the current floor and must not
    // be sweeping.
    if (entry.dungeon.kind != DungeonKind::Tower) return;
    const MSG_RESP_PLAYER_DATA_BASE& base = game.player.base;
    const bool hasAttempt = base.towerPlays < setting(game, "ClimbTowerPlayTimes") + base.towerPlaysBought;
    if (!hasAttempt || entry.dungeon.towerFloor() != base.towerFloor || isSweeping(game))
        entry.allowed = false;
}

void useAttempt(Game& game, const BattleBegan& battle) {
    // The attempt is used up when the battle begins, so a defeat costs one too.
    if (battle.dungeon.kind == DungeonKind::Tower) earn(game, TowerPlays, 1);
}

/// The victory screen of a floor shows god jade in place of experience.
void awardGodJade(Game& /*game*/, const BattleEnding& ending) {
    const T_DungeonInfo& dungeon = *ending.battle.dungeon;
    if (dungeon.kind == DungeonKind::Tower && ending.won()) ending.answer.godJade = dungeon.towerFloor();
}

void climb(Game& game, const DungeonCleared& cleared) {
    if (cleared.dungeon.kind != DungeonKind::Tower) return;
    const uint16_t floor = cleared.dungeon.towerFloor();
    grantAll(game, rewardsOf(game, floor));

    // The best floor stops at the number of floors, while the current floor may go one past it. In
    // a tower of 50, clearing floor 50 leaves 50 as the best and 51 as the current floor.
    const int32_t reached = std::min(floor + 1, static_cast<int32_t>(game.tables().towerFloors().size()));
    // After a reset the player climbs through floors already beaten, and these must not lower the
    // record.
    if (reached > game.player.base.towerBestFloor) setAttribute(game, TowerBestFloor, reached);
    setAttribute(game, TowerFloor, floor + 1);
}

void sellAttempt(Game& game) {
    // Each further attempt on the same day costs one step more: the third costs three times the
    // setting.
    const int32_t price = setting(game, "ClimbTowerBuyPlayTimes") * (game.player.base.towerPlaysBought + 1);
    const bool sold = pay(game, Diamonds, price);
    if (sold) earn(game, TowerPlaysBought, 1);
    game.send(MSG_RESP_BUY_CLIMBTOWER_TIMES{{}, sold});
}

void reset(Game& game) {
    const uint8_t used = game.player.base.towerResets;
    // The free resets come first, then the price grows with the number already used. With one free
    // reset and a setting of 50 the first costs 0, the second 50 and the third 100.
    const int32_t price =
        used < setting(game, "ClimbTowerResetFree") ? 0 : used * setting(game, "ClimbTowerReset");
    // Payment comes last, so a reset refused for its limit or for a running sweep costs nothing.
    const bool done = used < vipOf(game).towerResets && !isSweeping(game) && pay(game, Diamonds, price);
    if (done) {
        earn(game, TowerResets, 1);
        setAttribute(game, TowerFloor, 1);
    }
    game.send(MSG_RESP_CLIMBTOWER{{}, done});
}

// ---- The sweep

void startSweep(Game& game) {
    // A sweep covers the floors from the current one up to, but not including, the best. The
    // veteran at floor 6 with a best of 10 sweeps 6, 7, 8 and 9.
    const int32_t floors = game.player.base.towerBestFloor - game.player.base.towerFloor;
    if (floors <= 0 || isSweeping(game)) return game.send(MSG_RESP_RUSH_CLIMBTOWER_DUNGEON{});

    game.state<Sweep>().endTime = game.now() + floors * kSweepSecondsPerFloor;
    game.send(MSG_RESP_RUSH_CLIMBTOWER_DUNGEON{{}, /*result=*/1, sweepSecondsLeft(game)});
}

void mailRewards(Game& game, uint16_t floor) {
    std::string attachments;
    // Each reward is written as type, amount and id with commas between them, and a # separates
    // one reward from the next.
    for (const T_Reward reward : rewardsOf(game, floor)) {
        if (!attachments.empty()) attachments += '#';
        attachments +=
            formatString("%d,%d,%d", static_cast<int>(reward.type), int32_t{reward.amount}, int{reward.id});
    }
    deliverMail(game, formatString("Tower floor %d", floor), "Here is what your sweep found.", attachments);
}

/// The push of the floor is what ends the sweep in the client.
void endSweep(Game& game, int32_t floorsLeft) {
    game.state<Sweep>() = {};
    // Floors still left are taken off the top. With a best of 10, a current floor of 6 and 2
    // floors left, the player arrives at 8 and gets mail for floors 6 and 7.
    const int32_t reached = game.player.base.towerBestFloor - floorsLeft;
    for (uint16_t floor = game.player.base.towerFloor; floor < reached; ++floor) mailRewards(game, floor);
    setAttribute(game, TowerFloor, reached);
}

void stopSweep(Game& game) {
    // The answer reports whether a sweep was running, so it has to go out before endSweep clears
    // that state.
    game.send(MSG_RESP_STOP_RUSH_TOWER_DUNGEON{{}, isSweeping(game)});
    if (isSweeping(game)) endSweep(game, floorsLeftToSweep(game));
}

void finishSweep(Game& game) {
    // Finishing early costs one diamond for each floor left, a started one included.
    const bool paid = isSweeping(game) && pay(game, Diamonds, floorsLeftToSweep(game));
    game.send(MSG_RESP_COMPLETE_RUSH_TOWER_DUNGEON{{}, paid});
    // Nothing is left after payment, so all remaining floors are rewarded and the player arrives
    // at the best floor.
    if (paid) endSweep(game, 0);
}

}  // namespace

void addTowerFamily(Registry& registry) {
    registry.on<MSG_REQUEST_BUY_CLIMBTOWER_TIMES>(sellAttempt);
    registry.on<MSG_REQUEST_CLIMBTOWER>(reset);
    registry.on<MSG_REQUEST_RUSH_CLIMBTOWER_DUNGEON>(startSweep);
    registry.on<MSG_REQUEST_STOP_RUSH_TOWER_DUNGEON>(stopSweep);
    registry.on<MSG_REQUEST_COMPLETE_RUSH_TOWER_DUNGEON>(finishSweep);

    registry.when<EntryAsked>(admit);
    registry.when<BattleBegan>(useAttempt);
    registry.when<BattleEnding>(awardGodJade);
    registry.when<DungeonCleared>(climb);
    registry.when<PlayerCreated>([](Game& game) {
        if (!game.isVeteran()) return;
        game.player.base.towerFloor = kVeteranFloor;
        game.player.base.towerBestFloor = kVeteranBestFloor;
    });
    registry.when<LoginStarting>(
        [](Game& game) { game.player.base.towerSweepSeconds = sweepSecondsLeft(game); });
    registry.when<TimePassed>([](Game& game) {
        // A sweep that has run its full time is settled on the next tick, with no request from the
        // client.
        if (isSweeping(game) && sweepSecondsLeft(game) == 0) endSweep(game, 0);
    });
    // The daily counters start again, but the current floor, the best floor and a running sweep
    // carry over.
    registry.when<NewDay>([](Game& game) {
        for (const PlayerAttribute counter : {TowerPlays, TowerPlaysBought, TowerResets})
            setAttribute(game, counter, 0);
    });
}

}  // namespace localserver
