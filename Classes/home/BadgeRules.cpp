#include "home/BadgeRules.h"

#include <algorithm>

#include "data/managers/CVipManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "engine/services/Settings.h"
#include "framework/config/CGameXML.h"
#include "framework/util/TimeUtil.h"
#include "home/FeatureLevels.h"

namespace {

bool isDailyTaskClaimable() {
    return std::ranges::any_of(player().getDailyTasks(), [](const auto& entry) {
        const MSG_DAILYTASK_DB& task = entry.second;
        const T_TaskInfo* row = CStaticDB::Instance()->getTask(task.id);
        return row && task.state == TaskState::Open && task.value >= row->target;
    });
}

int32_t storyTaskValue(const T_TaskInfo& task) {
    if (task.condition == TaskCondition::ClearDungeon) {
        return player().getDungeonScore(task.conditionParam) > 0 ? 1 : 0;
    }
    if (const int32_t pushed = player().getTaskValue(task.id); pushed >= 0) return pushed;
    const auto& atLogin = player().getThreadTaskVal();
    const auto found = atLogin.find(task.id);
    return found != atLogin.end() ? found->second.value : 0;
}

bool isStoryTaskClaimable() {
    for (const auto& [id, task] : CStaticDB::Instance()->threadTasks()) {
        if (player().isFinishID(task.predecessorId) && !player().isFinishID(id)) {
            return storyTaskValue(task) >= task.target;
        }
    }
    return false;
}

/// Orders the days of the local calendar.
std::pair<int64_t, int64_t> calendarDay(int64_t time) {
    return {timeField(time, TimeKind::Year), timeField(time, TimeKind::DayOfYear)};
}

bool isMonthCardClaimable() {
    const MonthCardState& card = player().activities().monthCard;
    const auto today = calendarDay(GetCurTime());
    if (card.endTime == 0 || calendarDay(card.endTime) <= today) return false;
    return card.lastClaimTime == 0 || calendarDay(card.lastClaimTime) != today;
}

/// Elite counts as open once the list reaches beyond its first dungeon.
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

}  // namespace

bool isTaskClaimable() {
    return isDailyTaskClaimable() || isStoryTaskClaimable();
}

bool isActivityWaiting() {
    const ActivityState& activities = player().activities();
    if (activities.peachWindowOpen && !activities.peachPlayed) return true;
    const T_VipInfo* vip = playerVip();
    if (vip && vip->level != 0 && !activities.vipRewardClaimed) return true;
    return isMonthCardClaimable();
}

bool areDungeonAttemptsLeft() {
    const auto elitePlaysPerDay = static_cast<uint8_t>(gameConfig().other().eliteDungeonPlayTimes);
    if (isEliteOpen() && elitePlaysPerDay > player().getEliteDungeonPlayTimes()) return true;
    return player().getActiveTimes() >= 1;
}

bool isShopOfferFree() {
    const int level = player().getLvl();
    const bool freeRefresh = engine::Settings::getInt("MysteryRefreshShop") == 1;
    const bool freeDraw = player().shop().freeDraw.seconds == 0;
    return (freeRefresh && level >= kMysteryShopLevel) || (freeDraw && level >= kSummonLevel);
}
