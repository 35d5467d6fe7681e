#pragma once

#include "home/MenuScreen.h"

class CAchievement;
class CDailyLog;

enum class AchievementPage : uint8_t { DailyRewards = 0, Achievements = 1 };

/// Holds the daily login rewards and the achievements as two tabs.
class CAchiAndRewardMain : public Creatable<CAchiAndRewardMain, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Achievements;

    bool init() override;

    /// The tab that the next showing opens on.
    void setCurPage(AchievementPage page);
    AchievementPage getCurPage() const;
    void refreshTipInfo(AchievementPage page);
    CAchievement* getAchievement() const;
    CDailyLog* getDailyLog() const;
};

/// Null until the screen has been made.
CAchievement* achievementsPage();
