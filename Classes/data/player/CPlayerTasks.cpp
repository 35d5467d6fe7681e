/*
 * Stores daily tasks, story tasks and task progress, and passes changes on to the task and home
 * screens if they exist. Progress is kept in m_taskValues for any task, and also in the daily
 * record when there is one.
 */
#include "data/Lookup.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "shop/tasks/CTask.h"

void CPlayer::refreshDailyTaskInfos(const MSG_RESP_PLAYER_DATA_DAILY_TASK& answer) {
    m_dailyTaskRefreshes = answer.refreshesToday;
    // The answer is the full set of daily tasks, so old ones must go first; id 0 marks an unused
    // entry.
    m_dailyTasks.clear();
    for (const MSG_DAILYTASK_DB& task : answer.tasks()) {
        if (task.id != 0) m_dailyTasks[uint16_t{task.id}] = task;
    }
    if (auto* screen = existingScreen<CTask>()) screen->refreshDailyTaskInfo();
}

void CPlayer::refreshTaskFinishedInfo(uint16_t taskId) {
    if (MSG_DAILYTASK_DB* task = findIn(m_dailyTasks, taskId)) task->state = TaskState::Finished;
}

void CPlayer::addThreadTask(const T_Task_DB& task) {
    m_storyTasks[uint16_t{task.id}] = task;
}

int32_t CPlayer::getTaskValue(uint16_t taskId) const {
    // -1 means that no value has arrived, which differs from a progress of 0.
    return valueIn(m_taskValues, taskId, -1);
}

void CPlayer::refreshTaskValue(const MSG_RESP_UPDATE_TASK& push) {
    const uint16_t taskId = push.taskId;
    if (taskId == 0) return;

    if (MSG_DAILYTASK_DB* task = findIn(m_dailyTasks, taskId)) task->value = push.value;
    m_taskValues[taskId] = push.value;
    if (auto* home = existingScreen<CTeamDisplay>()) home->setTaskTipShow();

    auto* screen = existingScreen<CTask>();
    const T_TaskInfo* row = CStaticDB::Instance()->getTask(taskId);
    // The data is already updated at this point; only the display needs the screen and the table
    // row.
    if (!screen || !row) return;
    const auto value = static_cast<uint32_t>(push.value);
    if (row->kind == TaskKind::Daily) screen->refreshDailyTaskPrg(taskId, value);
    if (row->kind == TaskKind::Thread) screen->refreshThreadTaskVal(taskId, value);
}

MSG_MAIL_DB* CPlayer::GetMailDB(int64_t mailId) {
    return findIn(m_mailbox.mails, mailId);
}
