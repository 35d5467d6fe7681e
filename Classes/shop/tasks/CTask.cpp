/*
 * Shows the story task and the daily tasks as two sections of an accordion, of which one is open
 * at a time. Clicks send requests or open a confirmation; the rows change when the refresh methods
 * are called with the results. The daily rows hold the state on display, and badge, counts and
 * order are derived from them in onDailyStatesChanged. m_threadTask is null when there is no story
 * section, and it decides the place and height of the daily one, so it must be set or cleared
 * before those are worked out.
 */
#include "shop/tasks/CTask.h"

#include <numeric>

#include "data/managers/CVipManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/rows/TaskRewards.h"
#include "framework/config/CGameXML.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "net/Requests.h"
#include "net/protocol/TaskRecords.h"
#include "shop/claims/GoalRow.h"
#include "shop/tasks/StoryTask.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonReward.h"

namespace {

constexpr TextId kRefresh{40321};
constexpr TextId kRefreshTitle{40789};
constexpr TextId kOfferRefresh{40223};  // %d: the price
constexpr TextId kNoRefreshesLeft{40451};
constexpr TextId kFinishNow{40258};
constexpr TextId kOfferFinishing{40259};  // %d: the price
constexpr TextId kFinishingNeedsVip{40507};

// Shared by the actions that move the sections and by update, which resizes the list, so that both
// keep the same pace.
constexpr float kSlideSeconds = 0.2f;
// The upper edge of the list within the daily section. It stays fixed while the height changes.
constexpr float kListTop = 445;

// Where the daily section stands.
constexpr Vec2 kBelowThreadHeader{0, 200};
constexpr Vec2 kBelowThreadPanel{0, 20};
// Used without a story section. It is 70 points above kBelowThreadHeader, which the list makes up
// for with 70 more in fullListHeight.
constexpr Vec2 kAtTheTop{0, 270};

enum class Payment : uint8_t { None = 0, Diamonds = 1 };

// Where a task's description wraps, in both sections.
constexpr Size kDescriptionBox{400, 150};

/// The screen shows no other.
TaskReward firstRewardOf(const T_TaskInfo& task) {
    // A task without rewards gives a default TaskReward, so callers need no check of their own.
    return task.rewards.empty() ? TaskReward{} : task.rewards.front();
}

void showTask(GoalRow& row, const T_TaskInfo& task) {
    row.describe(task.name, task.description);
    const TaskReward reward = firstRewardOf(task);
    if (reward.type == TaskRewardType::Experience) {
        // A slot knows no experience, so it is laid out as a currency.
        row.reward().show(RewardType::Gold, 0, reward.count);
        // Has to follow show(), which lays the slot out as gold.
        setPicture(row.reward().icon(), "ExpIcon.png");
    } else {
        row.reward().show(inCommonCoding(reward));
    }
}

void requestAcceptance(const T_TaskInfo& task) {
    send(MSG_REQUEST_ACCEPT_TASK{{}, task.id});
}

// A plain claim sends no payment; finishedTaskSoon passes Diamonds to complete a task before its
// target is reached.
void requestCompletion(const T_TaskInfo& task, Payment payment = Payment::None) {
    sendAndWait(MSG_REQUEST_COMPLETE_TASK{{}, task.id, 0, codeOf(payment)});
}

void refreshHomeBadge() {
    if (auto* home = existingScreen<CTeamDisplay>()) home->setTaskTipShow();
}

}  // namespace

void showTaskReward(const T_TaskInfo& task) {
    const TaskReward reward = firstRewardOf(task);
    const RewardSource source =
        task.kind == TaskKind::Thread ? RewardSource::StoryTask : RewardSource::DailyTask;
    showRewards(source, texts::kReceivedTitle,
                std::array{T_Reward{RewardType{codeOf(reward.type)}, reward.count}});
}

bool CTask::init() {
    logInfo("CTask::init");
    if (!MenuScreen::init()) return false;

    m_centerLayer = addCenterLayer(this, kPinTop);
    addPicture(this, "Figure_Down.png", {320, 130}, {.pin = kPinBottom});
    // Must precede the daily section, whose place and list height depend on whether m_threadTask
    // has been set.
    _createThreadTask();
    _createDailyTask();
    // Added after both sections, so it lies over them. _setTaskShow opens it for the length of a
    // slide.
    m_shield = addChild(CJXShield::create(E_LAYER_TYPE::Dimmed, uint8_t{0}));
    addBackButton(this, [this] { OnBackBtnClicked(); });
    return true;
}

void CTask::setUpdate(bool show, unsigned arg) {
    MenuScreen::setUpdate(show, arg);
    if (show) _updateDailySeq();
}

void CTask::refreshAfterReconnect() {
    refreshDailyTaskInfo();
    // A story section that was never built or has been dropped isn't brought back here: without
    // m_threadTask there may be no widgets to write to.
    if (!m_threadTask) return;
    const T_TaskInfo* current = currentStoryTask();
    current ? showThreadTask(*current) : dropThreadSection();
}

// The story section

void CTask::_createThreadTask() {
    const T_TaskInfo* current = currentStoryTask();
    // Leaves m_threadTask and the section's widgets null. The methods that use them test
    // m_threadTask first.
    if (!current) return;

    m_threadHeader =
        addButton(m_centerLayer, "TaskBtn_BG.png", {320, 731}, {.onClick = [this] { OnThreadBtnClick(); }});
    addPicture(m_threadHeader, "NewTask_Font.png", {-240, 0});
    m_threadBadge = addBadge(m_threadHeader, {-175, 3}, {}, FontStyle::Text18);
    m_threadBadge->scalePicture(0.8f, {1, 1});

    // A panel of 631 x 198 that hangs from its top edge and unfolds downwards from it. Its reward and its
    // claim button stand 120 points above its bottom edge, at 83 and 535 from its left one.
    constexpr Vec2 kPanelTop{0, 713};
    constexpr Vec2 kPanelCorner{4.5f, -198};
    constexpr Vec2 kRewardAt{83, 120};
    m_threadPanel = addGroup(m_centerLayer, kPanelTop, {.hidden = true, .scale = {1, 0}});
    // The row is placed so that its reward lands at (87.5, -78) in the panel: 4.5 + 83 and -198 +
    // 120. The button's place is given relative to the row, hence the subtraction of rowAt, and
    // lands at (539.5, -78).
    const Vec2 rowAt = kPanelCorner + kRewardAt - GoalRow::kRewardAt;
    const GoalRowOptions options{.amountAt = {27, -30},
                                 .buttonAt = kPanelCorner + Vec2{535, 120} - rowAt,
                                 .panel = {605, 170},
                                 .nameBox = {600, 50},
                                 .nameAlign = HAlign::Left,
                                 .descriptionBox = kDescriptionBox,
                                 .progressBox = {300, 30},
                                 .onClaim = [this] { OnThreadSureBtnClick(); },
                                 .stateColors = {.unreached = colors::kRed}};
    m_threadRow = addNode(m_threadPanel, GoalRow::create(options), rowAt);
    showThreadTask(*current);

    // Asks for the tasks that are open now: the first one, or one whose predecessor is finished,
    // unless it is finished itself. With 1 to 3 finished in a plain chain, that is task 4.
    for (const auto& [id, task] : CStaticDB::Instance()->threadTasks()) {
        const bool isNext = id == 1 || player().isFinishID(task.predecessorId);
        if (isNext && !player().isFinishID(id)) requestAcceptance(task);
    }
}

void CTask::showThreadTask(const T_TaskInfo& task) {
    // Set first, as showThreadProgress reads the target from it.
    m_threadTask = &task;
    showTask(*m_threadRow, task);
    showThreadProgress(storyTaskValue(task));
}

void CTask::showThreadProgress(int64_t value) {
    m_threadRow->setProgress(value, m_threadTask->target);
    // Never shown as claimed: a story task that has been completed gives way to its successor or
    // to no section at all.
    m_threadRow->setState(claimStateOf(value >= m_threadTask->target, false));
    refreshThreadTipInfo();
}

void CTask::refreshThreadTipInfo() {
    m_threadBadge->setCount(m_threadRow->state() == ClaimState::Claimable ? 1 : 0);
    refreshHomeBadge();
}

// Values for a task other than the one on display are ignored.
void CTask::refreshThreadTaskVal(uint16_t taskId, uint32_t value) {
    if (m_threadTask && m_threadTask->id == taskId) showThreadProgress(value);
}

void CTask::OnThreadSureBtnClick() {
    if (m_threadTask) requestCompletion(*m_threadTask);
}

// Moves on from a completed task to the first one that names it as predecessor, and asks for its
// acceptance. If none does, the story is over and the section goes.
void CTask::refreshCurThreadTaskInfo(uint16_t taskId) {
    if (!m_threadTask) return;
    for (const auto& [id, task] : CStaticDB::Instance()->threadTasks()) {
        if (task.predecessorId != taskId) continue;
        showThreadTask(task);
        return requestAcceptance(task);
    }
    dropThreadSection();
}

// Hides the widgets without destroying them. The pointer is cleared before _setTaskShow, which
// then moves the daily section to the top and lets the list grow to 585 instead of 515. The slide
// is started directly, since the daily section may be open already and must still move.
void CTask::dropThreadSection() {
    m_threadTask = nullptr;
    m_threadHeader->setVisible(false);
    m_threadPanel->setVisible(false);
    refreshHomeBadge();
    _setTaskShow(true);
}

// The daily section

void CTask::_createDailyTask() {
    m_dailySection = addGroup(m_centerLayer, m_threadTask ? kBelowThreadHeader : kAtTheTop);

    CJXButton* header =
        addButton(m_dailySection, "TaskBtn_BG.png", {320, 473}, {.onClick = [this] { OnDailyBtnClick(); }});
    addPicture(header, "DailyTask_Font.png", {-237, 1});
    m_dailyBadge = addPicture(header, "NumTipBg.png", {-175, 3});
    m_claimableCount = addLabel(header, FontStyle::Text18, "", {-175, 3});
    m_claimedCount = addLabel(header, FontStyle::Text20, "", {-130, 3});
    m_refreshButton = addButton(header, "new_ui/btn_19.png", {235, 0},
                                {.caption = kRefresh,
                                 .font = FontStyle::Text30,
                                 .onClick = [this] { OnRefreshSureBtnClick(); },
                                 .scale = 0.6,
                                 .touchRange = 1.5});

    const float height = fullListHeight() + GetAdaptiveAddHeight();
    m_list = addList(m_dailySection, {0, kListTop - height}, {.cell = {640, 173}, .view = {640, height}});
    // The click handlers keep references to their rows, so the elements of m_dailyRows must not
    // move in memory afterwards.
    fillList(m_list, kDailyRows,
             [this](Node* cell, int index) { _createDailyTaskContent(cell, m_dailyRows[index]); });
    // Writes to the view of every row, used or not, so all cells must have been built by now.
    refreshDailyTaskInfo();
}

void CTask::_createDailyTaskContent(Node* cell, DailyRow& row) {
    row.view = cell->addChild(
        GoalRow::create(GoalRowOptions{.amountAt = {15, -27},
                                       .nameBox = {400, 50},
                                       .nameAlign = HAlign::Left,  // as the story task's name
                                       .descriptionBox = kDescriptionBox,
                                       .progressBox = {550, 30},
                                       .onClaim = [this, &row] { OnDailySureBtnClick(row); }}));
    // Takes the very place of the claim button; DailyRow::setState shows it for an unreached task
    // alone.
    row.finishNow =
        addButton(row.view, "new_ui/btn_5.png", GoalRow::kButtonAt,
                  {.caption = kFinishNow, .font = FontStyle::Text20, .inList = true, .onClick = [this, &row] {
                       OnFinishedSoonBtnClick(row);
                   }});
}

// Row and extra button have to change together, so states are set through here and not on the
// view.
void CTask::DailyRow::setState(ClaimState state) const {
    view->setState(state);
    finishNow->setVisible(state == ClaimState::Unreached);
}

// Fills the rows from the front in the order of the player's tasks. An id missing from the task
// table leaves no gap, because next moves on only after a task was found: if the second of three
// ids is unknown, the first and third take rows 0 and 1. Tasks beyond kDailyRows are left out, and
// rows without a task are hidden.
void CTask::refreshDailyTaskInfo() {
    for (DailyRow& row : m_dailyRows) row.task = nullptr;
    auto next = m_dailyRows.begin();
    for (const auto& [id, entry] : player().getDailyTasks()) {
        if (next == m_dailyRows.end()) break;
        next->task = CStaticDB::Instance()->getTask(id);
        if (next->task) showDailyTask(*next++, entry);
    }
    for (const DailyRow& row : m_dailyRows) row.view->setVisible(row.task != nullptr);
    onDailyStatesChanged();
}

void CTask::showDailyTask(DailyRow& row, const MSG_DAILYTASK_DB& entry) {
    showTask(*row.view, *row.task);
    row.view->setProgress(entry.value, row.task->target);
    row.setState(claimStateOf(entry.value >= row.task->target, entry.state == TaskState::Finished));
}

// Null if no row shows the task. Rows without a task are passed over.
CTask::DailyRow* CTask::findDailyRow(uint16_t taskId) {
    for (DailyRow& row : m_dailyRows) {
        if (row.task && row.task->id == taskId) return &row;
    }
    return nullptr;
}

void CTask::refreshDailyTaskPrg(uint16_t taskId, uint32_t value) {
    const DailyRow* row = findDailyRow(taskId);
    // A claimed row keeps its full bar and its state, even if a progress value arrives later.
    if (!row || row->view->state() == ClaimState::Claimed) return;
    row->view->setProgress(value, row->task->target);
    // Below the target just the bar changes. The state is the same, so badge and order need no
    // update.
    if (int64_t{value} < row->task->target) return;
    row->setState(ClaimState::Claimable);
    onDailyStatesChanged();
}

void CTask::refreshDailyTaskGetInfo(uint16_t taskId) {
    const DailyRow* row = findDailyRow(taskId);
    if (!row) return;
    // The bar is filled whatever it showed, since a task finished for diamonds can be claimed at,
    // say, 2 of 5.
    row->view->setProgress(row->task->target, row->task->target);
    row->setState(ClaimState::Claimed);
    onDailyStatesChanged();
}

// Rows without a task are left out, because their hidden view may still have the state of an
// earlier task.
int CTask::countDailyRows(ClaimState state) const {
    return static_cast<int>(std::ranges::count_if(
        m_dailyRows, [state](const DailyRow& row) { return row.task && row.view->state() == state; }));
}

// To be called after any change of a row's state, once all rows are up to date: everything here is
// counted from them.
void CTask::onDailyStatesChanged() {
    m_claimedCount->setString(formatString("(%d/%d)", countDailyRows(ClaimState::Claimed), kDailyRows));
    refreshDailyTipInfo();
    refreshHomeBadge();
    _updateDailySeq();
}

void CTask::refreshDailyTipInfo() {
    const int count = countDailyRows(ClaimState::Claimable);
    m_claimableCount->setString(count);
    m_claimableCount->setVisible(count > 0);
    m_dailyBadge->setVisible(count > 0);

    // One digit gets a badge 22 wide, two digits 33. The scale is worked out from the unscaled
    // content size, so repeated calls don't add up: a picture 44 wide gets 0.5. The minimum of 1
    // prevents a division by zero.
    const Size wanted{count < 10 ? 22 : 33, 22};
    const Size natural = m_dailyBadge->getContentSize();
    m_dailyBadge->setScaleX(wanted.width / std::max(natural.width, 1.0f));
    m_dailyBadge->setScaleY(wanted.height / std::max(natural.height, 1.0f));
}

// The keys are indexes into m_dailyRows, which itself keeps its order. Rows without a task are
// ranked as claimed ones.
void CTask::_updateDailySeq() {
    CJXTableView::Keys indexes(kDailyRows);
    std::iota(indexes.begin(), indexes.end(), 0);
    orderByClaimState(m_list, std::move(indexes), [this](int64_t index) {
        const DailyRow& row = m_dailyRows[index];
        return row.task ? row.view->state() : ClaimState::Claimed;
    });
}

void CTask::OnDailySureBtnClick(const DailyRow& row) {
    if (row.task) requestCompletion(*row.task);
}

void CTask::OnFinishedSoonBtnClick(const DailyRow& row) {
    const T_VipInfo* vip = playerVip();
    if (!vip || vip->canFinishTaskAtOnce == 0) return showMessage(kFinishingNeedsVip);
    // Kept for finishedTaskSoon, as the message carries no task. It points to the task table's row
    // and not to the DailyRow, so refilling the rows meanwhile doesn't change the choice.
    m_taskToFinish = row.task;
    showMessage(formatText(kOfferFinishing, gameConfig().diamondPrices().finishTask), TipType::FinishTask);
}

void CTask::finishedTaskSoon() {
    if (m_taskToFinish) requestCompletion(*m_taskToFinish, Payment::Diamonds);
}

void CTask::OnRefreshSureBtnClick() {
    const T_VipInfo* vip = playerVip();
    // A player with 2 refreshes used and a limit of 2 has none left, and neither has one without a
    // VIP entry.
    if (!vip || player().getDailyTaskRefreshes() >= vip->taskRefreshes) {
        return showMessage(kNoRefreshesLeft, TipType::SecondGoRecharge, kRefreshTitle);
    }
    showMessage(formatText(kOfferRefresh, gameConfig().diamondPrices().resetDailyTask),
                TipType::RefreshDailyTasks, kRefreshTitle);
}

// The accordion

void CTask::OnDailyBtnClick() {
    // A click on the open section does nothing, so one of the two is open at any time.
    if (!m_dailyOpen) _setTaskShow(true);
}

void CTask::OnThreadBtnClick() {
    if (m_dailyOpen) _setTaskShow(false);
}

// Starts three movements: the daily section slides, the panel folds or unfolds, and update resizes
// the list. The shield stays open until the panel's sequence ends.
void CTask::_setTaskShow(bool dailyOpen) {
    m_dailyOpen = dailyOpen;
    m_shield->openShield(true);
    m_refreshButton->setVisible(dailyOpen);
    // Also needed when the list closes, so that its shrinking can be seen; update hides it at the
    // end.
    m_list->setVisible(true);
    scheduleUpdate();

    const Vec2 openPlace = m_threadTask ? kBelowThreadHeader : kAtTheTop;
    m_dailySection->stopAllActions();
    m_dailySection->run(act::moveTo(kSlideSeconds, dailyOpen ? openPlace : kBelowThreadPanel));

    // Unfolding needs a visible panel from the start, while folding hides it after the slide.
    if (!dailyOpen) m_threadPanel->setVisible(true);
    // Drops a sequence still under way together with its closing call; the new one closes the
    // shield instead.
    m_threadPanel->stopAllActions();
    m_threadPanel->run(act::sequence(act::scaleTo(kSlideSeconds, 1, dailyOpen ? 0 : 1), act::call([this] {
                                         m_threadPanel->setVisible(!m_dailyOpen);
                                         m_shield->openShield(false);
                                     })));
}

void CTask::update(float seconds) {
    // The full height in kSlideSeconds: with 515 points, a frame of 0.016 s moves 41.2.
    const float step = fullListHeight() * seconds / kSlideSeconds;
    const float openHeight = fullListHeight() + GetAdaptiveAddHeight();
    const float height = m_list->getViewSize().height + (m_dailyOpen ? step : -step);
    setListHeight(std::clamp(height, 0.0f, openHeight));
    // Tests the height before clamping, so the movement ends in the frame that reaches or passes
    // the limit.
    if (m_dailyOpen ? height < openHeight : height > 0) return;

    unscheduleUpdate();
    m_list->setVisible(m_dailyOpen);
    if (m_dailyOpen) m_list->setScrollPercent(1);
}

// Both cases put the list's lower edge at the same height before the adaptive part is added: 200 +
// 445 - 515 and 270 + 445 - 585 are both 130.
float CTask::fullListHeight() const {
    return m_threadTask ? 515 : 585;
}

// Size and position change together to hold the upper edge at kListTop: a height of 100 puts the
// list at 345.
void CTask::setListHeight(float height) {
    m_list->setViewSize({m_list->getViewSize().width, height});
    m_list->setPositionY(kListTop - height);
}
