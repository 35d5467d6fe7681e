#pragma once

#include "data/tables/rows/GoalRows.h"

/// A task's reward as everything else codes it. Experience has no such code and becomes None.
constexpr T_Reward inCommonCoding(const TaskReward& reward) {
    switch (reward.type) {
        case TaskRewardType::Gold: return {RewardType::Gold, reward.count};
        case TaskRewardType::Diamonds: return {RewardType::Diamonds, reward.count};
        case TaskRewardType::Hero: return {RewardType::Hero, reward.count, reward.id};
        case TaskRewardType::Item: return {RewardType::Item, reward.count, reward.id};
        default: return {RewardType::None, reward.count};
    }
}
