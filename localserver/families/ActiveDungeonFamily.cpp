// The dungeons that open on certain weekdays.

#include "localserver/game/Rules.h"
#include "net/protocol/ProgressAnswers.h"

namespace localserver {
namespace {

constexpr uint8_t kDaysPerWeek = 7;

/// The first world never closes; the others take turns, every other day.
bool isOpenOn(std::size_t worldIndex, uint8_t weekday) {
    return worldIndex == 0 || (worldIndex + weekday) % 2 == 0;
}

void sendSchedule(Game& game) {
    MSG_RESP_DUNGEON_ACTIVE answer;
    const std::vector<uint8_t>& worldIds = game.tables().activeWorldIds();
    for (std::size_t world = 0; world < worldIds.size(); ++world) {
        for (uint16_t dungeonId : game.tables().getWorldInfo(worldIds[world])->dungeonIds) {
            const std::size_t index = answer.count;
            if (!answer.dungeonIds.append(answer.count, dungeonId)) break;
            answer.secondsUntilClosed[index] =
                static_cast<int32_t>(game.startOfToday() + kSecondsPerDay - game.now());
            for (uint8_t day = 1; day <= kDaysPerWeek; ++day) {
                if (isOpenOn(world, day)) answer.weekdays[index].append(answer.weekdayCounts[index], day);
            }
        }
    }
    // TODO: today's plays and purchases, once these dungeons can be entered
    game.send(answer);
}

}  // namespace

void addActiveDungeonFamily(Registry& registry) {
    registry.on<MSG_REQUEST_DUNGEON_ACTIVE>(sendSchedule);
}

}  // namespace localserver
