#pragma once

#include <array>

#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

class CAchievement;
class CDailyLog;

enum class AchievementPage : uint8_t { DailyRewards = 0, Achievements = 1 };

/// Holds the daily login rewards and the achievements as two pages. The home page has a button for each and
/// chooses the page beforehand, so the screen's own tabs stay hidden.
class CAchiAndRewardMain : public Creatable<CAchiAndRewardMain, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Achievements;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void refreshAfterReconnect() override;

    /// The page that the next showing opens on.
    void setCurPage(AchievementPage page) { m_nCurPage = page; }
    AchievementPage getCurPage() const { return m_nCurPage; }
    /// Shows on a page's tab how many rewards wait there.
    void refreshTipInfo(AchievementPage page);
    CAchievement* getAchievement() const { return m_achievements; }
    CDailyLog* getDailyLog() const { return m_dailyLog; }

private:
    struct TabBadge {
        Sprite* dot = nullptr;
        CJXLabelFont* count = nullptr;
    };

    void addTabs();
    void OnMenuClick(AchievementPage page);
    void _changeShow(AchievementPage page);

    AchievementPage m_nCurPage = AchievementPage::DailyRewards;
    TabBar* m_tabs = nullptr;
    std::array<TabBadge, 2> m_badges{};
    CDailyLog* m_dailyLog = nullptr;
    CAchievement* m_achievements = nullptr;
};

/// Null until the screen has been made.
CAchievement* achievementsPage();
