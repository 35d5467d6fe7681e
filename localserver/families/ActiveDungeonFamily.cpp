// The dungeons that open on certain weekdays.

#include "localserver/families/BattleFamily.h"
#include "localserver/game/Rules.h"
#include "net/protocol/DungeonRequests.h"
#include "net/protocol/ProgressAnswers.h"

namespace localserver {
namespace {

constexpr uint8_t kDaysPerWeek = 7;

// Counts for one dungeon on the present day. A dungeon without an entry starts at zero for both,
// and NewDay drops all entries together.
struct Attempts {
    uint8_t played = 0;
    uint8_t bought = 0;
};
using AttemptsByDungeon = std::map<uint16_t, Attempts>;

Attempts& attemptsToday(Game& game, uint16_t dungeonId) {
    return game.state<AttemptsByDungeon>()[dungeonId];
}

/// The first world never closes; the others take turns, every other day.
bool isOpenOn(std::size_t worldIndex, uint8_t weekday) {
    // Weekdays run from 1 to 7. A world at index 1 is open on days 1, 3, 5 and 7, one at index 2
    // on days 2, 4 and 6.
    return worldIndex == 0 || (worldIndex + weekday) % 2 == 0;
}

void sendSchedule(Game& game) {
    MSG_RESP_DUNGEON_ACTIVE answer;
    const std::vector<uint8_t>& worldIds = game.tables().activeWorldIds();
    for (std::size_t world = 0; world < worldIds.size(); ++world) {
        for (uint16_t dungeonId : game.tables().getWorldInfo(worldIds[world])->dungeonIds) {
            // The append moves the count on, so the index is taken first; the parallel arrays
            // below must be filled at the same position as the dungeon id.
            const std::size_t index = answer.count;
            if (!answer.dungeonIds.append(answer.count, dungeonId)) break;
            // The time left until midnight, the same for each dungeon listed, whether or not it is
            // open today. At 18:00 it is six hours.
            answer.secondsUntilClosed[index] =
                static_cast<int32_t>(game.startOfToday() + kSecondsPerDay - game.now());
            answer.playsToday[index] = attemptsToday(game, dungeonId).played;
            answer.boughtToday[index] = attemptsToday(game, dungeonId).bought;
            for (uint8_t day = 1; day <= kDaysPerWeek; ++day) {
                if (isOpenOn(world, day)) answer.weekdays[index].append(answer.weekdayCounts[index], day);
            }
        }
    }
    game.send(answer);
}

void admit(Game& game, const EntryAsked& entry) {
    const T_DungeonInfo& dungeon = entry.dungeon;
    if (dungeon.kind != DungeonKind::Active) return;
    const std::vector<uint8_t>& worldIds = game.tables().activeWorldIds();
    const std::size_t world = std::ranges::find(worldIds, dungeon.worldId) - worldIds.begin();
    const Attempts attempts = attemptsToday(game, dungeon.id);
    // Bought attempts raise the limit instead of lowering the played count. With 2 daily attempts
    // and 1 bought, a player with 2 wins gets in and one with 3 does not. The flag is only ever
    // cleared here, so a refusal made elsewhere stands.
    if (!isOpenOn(world, game.weekday()) || attempts.played >= dungeon.dailyAttempts + attempts.bought) {
        entry.allowed = false;
    }
}

/// Only a victory uses an attempt, as the client counts it.
void useAttempt(Game& game, const DungeonCleared& cleared) {
    if (cleared.dungeon.kind == DungeonKind::Active) ++attemptsToday(game, cleared.dungeon.id).played;
}

void sellAttempt(Game& game, const MSG_REQUEST_DUNGEON_BUY& request) {
    const T_DungeonInfo* dungeon = game.tables().getDungeonInfo(request.dungeonId);
    if (!dungeon || dungeon->kind != DungeonKind::Active) return game.send(MSG_RESP_DUNGEON_BUY{});

    // The reference stays valid through the payment because map entries do not move.
    uint8_t& bought = attemptsToday(game, dungeon->id).bought;
    // The limit is tested before the payment, so a refused purchase costs nothing. With 1 daily
    // purchase and 2 extra from the VIP level, the fourth purchase is refused.
    const bool sold = bought < dungeon->dailyPurchases + vipOf(game).extraActivePurchases &&
                      pay(game, PlayerAttribute::Diamonds, dungeon->attemptPrice);
    if (sold) ++bought;
    game.send(MSG_RESP_DUNGEON_BUY{{}, sold});
}

}  // namespace

void addActiveDungeonFamily(Registry& registry) {
    registry.on<MSG_REQUEST_DUNGEON_ACTIVE>(sendSchedule);
    registry.on<MSG_REQUEST_DUNGEON_BUY>(sellAttempt);
    registry.when<EntryAsked>(admit);
    registry.when<DungeonCleared>(useAttempt);
    registry.when<NewDay>([](Game& game) {
        // The counts must be cleared before the schedule goes out, or the client would be shown
        // yesterday's.
        game.state<AttemptsByDungeon>().clear();
        sendSchedule(game);
    });
}

}  // namespace localserver
