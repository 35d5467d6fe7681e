#pragma once

#include <cstdint>
#include <vector>

#include "data/tables/rows/Codes.h"
#include "data/tables/rows/Reward.h"
#include "data/tables/rows/TextId.h"

struct TaskReward {
    TaskRewardType type{};
    uint16_t id = 0;
    uint16_t count = 0;
};

/// "task.csv"
struct T_TaskInfo {
    uint16_t id = 0;
    TextId name{};
    TextId description{};
    TaskKind kind{};
    uint16_t predecessorId = 0;
    TaskCondition condition{};
    uint16_t conditionParam = 0;
    int32_t target = 0;
    std::vector<TaskReward> rewards;
};

/// One step of an achievement series ("achievement.csv").
struct T_AchievementInfo {
    uint16_t id = 0;
    TextId name{};
    TextId description{};
    T_Reward reward;
    int32_t mark = 0;     ///< the series
    uint8_t subMark = 0;  ///< the step, from 1
    uint8_t condition = 0;
    int32_t conditionParam = 0;
    int32_t target = 0;
};

struct LoginReward {
    RewardType type{};
    uint16_t amount = 0;
};

/// The reward of one day in a login streak ("lastslogin_reward.csv").
struct T_DailyReward {
    uint8_t day = 0;
    std::vector<LoginReward> rewards;
};
