#pragma once

#include <array>
#include <cstdint>

#include "home/MenuScreen.h"
#include "shop/claims/ClaimState.h"
#include "ui/KitFwd.h"

class GoalRow;
struct MSG_DAILYTASK_DB;
struct T_TaskInfo;

/// Shows what a claimed task brought, in the reward list.
void showTaskReward(const T_TaskInfo& task);

/// The task screen: an accordion of the current story ("thread") task and the list of daily tasks, of which
/// one section is open. When the story runs out, its section goes for good.
class CTask : public Creatable<CTask, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Tasks;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;
    void refreshAfterReconnect() override;
    /// Grows or shrinks the daily list while a section opens.
    void update(float seconds) override;

    /// Rebuilds the daily rows from the player model.
    void refreshDailyTaskInfo();
    void refreshDailyTaskPrg(uint16_t taskId, uint32_t value);
    /// The daily task was claimed, or finished for diamonds.
    void refreshDailyTaskGetInfo(uint16_t taskId);
    /// The player has agreed to pay for finishing the chosen daily task.
    void finishedTaskSoon();

    void refreshThreadTaskVal(uint16_t taskId, uint32_t value);
    /// The story task was claimed: its successor takes its place.
    void refreshCurThreadTaskInfo(uint16_t taskId);

private:
    static constexpr int kDailyRows = 10;

    struct DailyRow {
        const T_TaskInfo* task = nullptr;  ///< null for a row that is not in use
        GoalRow* view = nullptr;
        CJXButton* finishNow = nullptr;

        void setState(ClaimState state) const;
    };

    // The story section
    void _createThreadTask();
    void showThreadTask(const T_TaskInfo& task);
    void showThreadProgress(int64_t value);
    void refreshThreadTipInfo();
    void dropThreadSection();
    void OnThreadSureBtnClick();

    // The daily section
    void _createDailyTask();
    void _createDailyTaskContent(Node* cell, DailyRow& row);
    void showDailyTask(DailyRow& row, const MSG_DAILYTASK_DB& entry);
    DailyRow* findDailyRow(uint16_t taskId);
    int countDailyRows(ClaimState state) const;
    void onDailyStatesChanged();
    void refreshDailyTipInfo();
    void _updateDailySeq();
    void OnDailySureBtnClick(const DailyRow& row);
    void OnFinishedSoonBtnClick(const DailyRow& row);
    void OnRefreshSureBtnClick();

    // The accordion
    void OnDailyBtnClick();
    void OnThreadBtnClick();
    void _setTaskShow(bool dailyOpen);
    float fullListHeight() const;
    void setListHeight(float height);

    Layer* m_centerLayer = nullptr;
    CJXShield* m_shield = nullptr;  ///< open while the sections move
    bool m_dailyOpen = true;

    const T_TaskInfo* m_threadTask = nullptr;  ///< null once the story is over
    Node* m_threadHeader = nullptr;
    Badge* m_threadBadge = nullptr;
    Node* m_threadPanel = nullptr;
    GoalRow* m_threadRow = nullptr;

    Node* m_dailySection = nullptr;
    Sprite* m_dailyBadge = nullptr;
    CJXLabelFont* m_claimableCount = nullptr;
    CJXLabelFont* m_claimedCount = nullptr;
    CJXButton* m_refreshButton = nullptr;
    CJXTableView* m_list = nullptr;
    std::array<DailyRow, kDailyRows> m_dailyRows{};
    const T_TaskInfo* m_taskToFinish = nullptr;
};
