/*
 * Works out the current story task and its progress from the player model on each call, and keeps
 * nothing between calls.
 */
#include "shop/tasks/StoryTask.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"

const T_TaskInfo* currentStoryTask() {
    for (const auto& [id, task] : CStaticDB::Instance()->threadTasks()) {
        if (player().isFinishID(task.predecessorId) && !player().isFinishID(id)) return &task;
    }
    return nullptr;
}

int32_t storyTaskValue(const T_TaskInfo& task) {
    if (task.condition == TaskCondition::ClearDungeon) {
        return player().getDungeonScore(task.conditionParam) > 0 ? 1 : 0;
    }
    // A pushed value of 0 counts and wins; only a negative one falls back to the login values.
    if (const int32_t pushed = player().getTaskValue(task.id); pushed >= 0) return pushed;
    const auto& atLogin = player().getThreadTaskVal();
    const auto found = atLogin.find(task.id);
    return found != atLogin.end() ? found->second.value : 0;
}
