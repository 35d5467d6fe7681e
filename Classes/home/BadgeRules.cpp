/*
 * Works out from the player model, the static tables and the saved settings whether something is
 * waiting for the player. Nothing is cached, so each call reflects the model at that moment and a
 * badge changes only when its owner asks again.
 */
#include "home/BadgeRules.h"

#include <algorithm>

#include "data/managers/CVipManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "engine/services/Settings.h"
#include "framework/config/CGameXML.h"
#include "home/FeatureLevels.h"
#include "shop/activities/ActivityStatus.h"
#include "shop/store/MysteryRefresh.h"
#include "shop/tasks/StoryTask.h"

namespace {

bool isDailyTaskClaimable() {
    return std::ranges::any_of(player().getDailyTasks(), [](const auto& entry) {
        const MSG_DAILYTASK_DB& task = entry.second;
        const T_TaskInfo* row = CStaticDB::Instance()->getTask(task.id);
        // A task whose id has no table row is passed over. With a target of 5, an open task counts
        // from a value of 5 on.
        return row && task.state == TaskState::Open && task.value >= row->target;
    });
}

bool isStoryTaskClaimable() {
    const T_TaskInfo* task = currentStoryTask();
    return task && storyTaskValue(*task) >= task->target;
}

}  // namespace

// The first elite dungeon met must have its opening dungeon scored, and then a second elite entry,
// whatever its own state, makes the answer true. A table with one elite dungeon therefore gives
// false.
bool isEliteOpen() {
    bool firstIsOpen = false;
    for (const auto& [id, dungeon] : CStaticDB::Instance()->dungeons()) {
        if (dungeon.kind != DungeonKind::Elite) continue;
        if (firstIsOpen) return true;
        if (player().getDungeonScore(dungeon.openedBy) == 0) return false;
        firstIsOpen = true;
    }
    return false;
}

bool isTaskClaimable() {
    return isDailyTaskClaimable() || isStoryTaskClaimable();
}

bool isActivityWaiting() {
    return isPeachGameWaiting() || isVipRewardWaiting() || isMonthCardWaiting();
}

bool areDungeonAttemptsLeft() {
    const auto elitePlaysPerDay = static_cast<uint8_t>(gameConfig().other().eliteDungeonPlayTimes);
    if (isEliteOpen() && elitePlaysPerDay > player().getEliteDungeonPlayTimes()) return true;
    return player().getActiveTimes() >= 1;
}

bool isShopOfferFree() {
    const int level = player().getLvl();
    const bool freeRefresh = engine::Settings::getInt(kMysteryRefreshKey) == 1;
    const bool freeDraw = player().shop().freeDraw.seconds == 0;
    // Each offer has its own level gate, so a free draw below kSummonLevel shows nothing.
    return (freeRefresh && level >= kMysteryShopLevel) || (freeDraw && level >= kSummonLevel);
}
