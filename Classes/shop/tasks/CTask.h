#pragma once

#include <cstdint>

#include "home/MenuScreen.h"

/// The daily tasks and the story task.
class CTask : public Creatable<CTask, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Tasks;

    bool init() override;

    void refreshDailyTaskInfo();
    void refreshDailyTaskPrg(uint16_t taskId, uint32_t value);
    void refreshDailyTaskGetInfo(uint16_t taskId);
    void refreshThreadTaskVal(uint16_t taskId, uint32_t value);
    void refreshCurThreadTaskInfo(uint16_t taskId);
    void finishedTaskSoon();
};
