#pragma once

#include <cstdint>

struct T_TaskInfo;

/// The first story task that follows a finished one and is not finished itself; null when none is left.
const T_TaskInfo* currentStoryTask();
/// The player's progress toward the task's target.
int32_t storyTaskValue(const T_TaskInfo& task);
