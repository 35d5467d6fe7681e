/*
 * Turns the server's task and achievement messages into changes of the player's data, refreshes of
 * open screens and reward pop-ups. The NetWorker handlers decode a message and leave the longer
 * cases to the local helpers above them. Screens are looked up and may be absent, so the player's
 * data is updated without depending on them. In these answers an id of 0 means that nothing was
 * granted. Handlers that settle a request end the wait, while the pushed updates leave it alone.
 */
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/CommonTexts.h"
#include "framework/CGameManager.h"
#include "framework/firstrun/CInitSelPet.h"
#include "framework/overlay/WaitId.h"
#include "home/CMainMenu.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/LoginDataRecords.h"
#include "net/protocol/TaskRecords.h"
#include "shop/achievements/CAchiAndRewardMain.h"
#include "shop/achievements/CAchievement.h"
#include "shop/activities/CActivitiesMain.h"
#include "shop/tasks/CTask.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/kit/Feedback.h"
#include "ui/popups/CTipLayerCenter.h"
#include "ui/popups/Greeting.h"

namespace {

constexpr TextId kTasksRefreshed{40216};
constexpr TextId kTasksNotRefreshed{40217};

// The flag is set before the screen is looked up, so the claim is remembered even while the
// activities screen does not exist. Where it does, both the screen and its current page are marked
// for an update.
void noteFirstRechargeClaimed() {
    player().activities().firstRechargeClaimed = true;
    auto* activities = existingScreen<CActivitiesMain>();
    if (!activities) return;
    activities->setUpdate(true, 0);
    if (CJXUpdateLayer* page = activities->findPage(activities->getCurrentPage())) page->setUpdate(true, 0);
}

// The answer names its achievement, whose reward it shows.
void completeAchievement(const MSG_RESP_ACHIEVEMENT_COMPLETE& answer) {
    // An id without a table row gives null here. The page refresh and the reward are then skipped,
    // but the player's achievement data is still updated below.
    const T_AchievementInfo* step = CStaticDB::Instance()->getAchievementInfo(answer.achievementId);
    if (CAchievement* page = achievementsPage(); page && step) {
        page->refreshCurInfo(static_cast<uint16_t>(step->mark), step->subMark, true);
    }
    player().UpdateCompleteAchievement(answer);
    player().achieveTipInfo();
    if (step) showRewards(RewardSource::Achievement, texts::kReceivedTitle, std::array{step->reward});
    // This check needs only the id, so it also runs when the table has no row for it.
    if (CPlayer::isFirstRechargeAchievement(answer.achievementId)) noteFirstRechargeClaimed();
}

void completeStartingPetTask() {
    player().setFirstTaskFinished();
    if (CMainMenu* menu = mainMenu()) menu->setLayerState(MenuState::Home);
    gameManager().runScene(E_Scene_State::MainMenu);
    greetPlayer();
}

// An id that the table does not know changes nothing. Thread and daily tasks are recorded in the
// player's data first and then on the task screen, if there is one; a task of another kind only
// shows its reward.
void completeTask(uint16_t taskId) {
    const T_TaskInfo* task = CStaticDB::Instance()->getTask(taskId);
    if (!task) return;
    auto* screen = existingScreen<CTask>();
    if (task->kind == TaskKind::Thread) {
        player().addFinishID(taskId);
        if (screen) screen->refreshCurThreadTaskInfo(taskId);
    } else if (task->kind == TaskKind::Daily) {
        player().refreshTaskFinishedInfo(taskId);
        if (screen) screen->refreshDailyTaskGetInfo(taskId);
    }
    showTaskReward(*task);
}

}  // namespace

// The pending request is settled on success and refusal alike, and so is the wait.
void NetWorker::_msg_Function_RespAchievementComplete(MessageView message) {
    const auto answer = decode<MSG_RESP_ACHIEVEMENT_COMPLETE>(message);
    answered<MSG_REQUEST_ACHIEVEMENT_COMPLETE>();
    if (answer.achievementId == 0) {
        showMessage(texts::kRewardFailed);
    } else {
        completeAchievement(answer);
    }
    endWait();
}

void NetWorker::_msg_Function_RespPlayerDataAchievementUpdate(MessageView message) {
    const auto push = decode<MSG_RESP_ACHIEVEMENT_UPDATE>(message);
    if (CAchievement* page = achievementsPage()) page->refreshCurValue(push.entry.id, push.entry.value);
    player().UpdateAchievement(push);
}

// Accepting the starting-pet task leads straight to its claim, which carries the pet chosen on the
// selection screen. Another non-zero id needs no step here and leaves the wait as it is.
void NetWorker::_msg_Function_RespAcceptTask(MessageView message) {
    const uint16_t taskId = decode<MSG_RESP_ACCEPT_TASK>(message).taskId;
    if (taskId == kStartingPetTask) {
        // The wait that the starting-pet screen began lasts until this claim is answered.
        const CInitSelPet* choice = gameManager().getInitSelPet();
        // Without the selection screen there is no pet index to send, and no claim whose answer
        // could end the wait.
        if (!choice) return endWait();
        send(MSG_REQUEST_COMPLETE_TASK{{}, taskId, choice->getCurrentPetIndex()});
    } else if (taskId == 0) {
        endWait();
    }
}

void NetWorker::_msg_Function_RespCompleteTask(MessageView message) {
    const uint16_t taskId = decode<MSG_RESP_COMPLETE_TASK>(message).taskId;
    if (taskId == kStartingPetTask) {
        completeStartingPetTask();
    } else if (taskId == 0) {
        showMessage(texts::kRewardFailed);
    } else {
        completeTask(taskId);
    }
    endWait();
}

void NetWorker::_msg_Function_RespRefreshDailyTask(MessageView message) {
    const bool granted = decode<MSG_RESP_REFRESH_DAILY_TASK>(message).granted();
    // The new count is worked out here, and only for a granted refresh: 2 becomes 3. The sum is an
    // int, hence the cast back to a byte.
    if (granted) player().setDailyTaskRefreshes(static_cast<uint8_t>(player().getDailyTaskRefreshes() + 1));
    showMessage(granted ? kTasksRefreshed : kTasksNotRefreshed);
    endWait();
}

void NetWorker::_msg_Function_RespUpdateTask(MessageView message) {
    player().refreshTaskValue(decode<MSG_RESP_UPDATE_TASK>(message));
}
