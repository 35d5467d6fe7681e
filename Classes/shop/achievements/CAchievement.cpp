/*
 * Keeps a list with one row for each achievement series and redraws the rows as the player's
 * progress changes. init() picks each series' first step, makes the rows and ties each to its
 * entry in m_series. Later updates change an entry's step, value or done flag and redraw the row
 * through showStep() or showProgress(). The rows' claim states in turn give the list its order,
 * which _updateSeq() applies. A click only sends a request; refreshCurInfo() then moves the row to
 * its next step.
 */
#include "shop/achievements/CAchievement.h"

#include "data/Lookup.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "framework/CGameManager.h"
#include "home/CMainMenu.h"
#include "net/Requests.h"
#include "net/protocol/TaskRecords.h"
#include "shop/claims/GoalRow.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonReward.h"

namespace {

constexpr Rgb kNameColor{255, 134, 1};
constexpr Rgb kDoneColor{206, 179, 50};
constexpr Vec2 kRewardAt{83, 102};
// Where a reward's amount ends, from the row's left edge; an amount above kLargeAmount ends further left.
constexpr int64_t kLargeAmount = 100;
constexpr float kAmountEnd = 112;
constexpr float kLargeAmountEnd = 101;

// Steps count from 1. The callers take null to mean that the series has no such step, which is how
// its end is found.
const T_AchievementInfo* findStep(uint16_t series, int step) {
    return CStaticDB::Instance()->getAchievementInfoByMark(series, static_cast<uint16_t>(step));
}

}  // namespace

bool CAchievement::init() {
    logInfo("CAchievement::init");
    if (!CJXUpdateLayer::init()) return false;

    // A series without a step 1 gets neither a row nor an entry in m_series, so later updates for
    // it find nothing and return.
    for (const uint16_t mark : CStaticDB::Instance()->getAchievementMark()) {
        const T_AchievementInfo* first = findStep(mark, 1);
        if (!first) continue;
        m_tableOrder.push_back(mark);
        m_series[mark].step = first;
    }
    m_list = addList(this, {0, 185},
                     {.baseLine = true, .cell = {640, 172}, .view = {640, 583 + GetAdaptiveAddHeight()}});
    // The marks serve as the cells' ids. The cells have to be laid out here before
    // getCellContent() can be asked for one by its mark.
    m_list->updateContent(m_tableOrder);
    for (auto& [mark, series] : m_series) _createAchievement(mark, series, m_list->getCellContent(mark));
    return true;
}

// The claim callback keeps a reference to `series`. That holds because a std::map does not move
// its elements when others are added; with a container that does, such as a vector, the reference
// could dangle.
void CAchievement::_createAchievement(uint16_t mark, Series& series, Node* cell) {
    constexpr GoalRowFonts kFonts{.name = FontStyle::Text22,
                                  .description = FontStyle::Text20,
                                  .progress = FontStyle::Text22,
                                  .amount = FontStyle::Number24,
                                  .claim = FontStyle::Text22,
                                  .claimAt = {0, 2},
                                  .progressCaptionApart = false};
    const GoalRowOptions options{.rewardAt = kRewardAt,
                                 .fonts = kFonts,
                                 .rewardFrame = "ActiveAwardItemBG.png",
                                 .rewardBorder = "Frame.png",
                                 .heroFrameScale = 0.9f,
                                 .panel = {605, 162},
                                 .nameColor = kNameColor,
                                 .nameWidth = 280,
                                 .nameBox = {550, 50},
                                 .progressBox = {420, 50},
                                 .onClaim = [this, &series] { OnSureClick(series); },
                                 .claimTag = mark,
                                 .stateColors = {.claimed = kDoneColor}};
    // showStep() draws through series.view, so the view has to be stored first.
    series.view = cell->addChild(GoalRow::create(options));
    series.view->reward().setSource(RewardSource::Achievement);
    series.showStep();
}

// A hero counts as 1 whatever amount its table row gives. The label's ends are measured from the
// row's edge but its position from the slot, hence the subtraction: an amount of 100 lands at 112
// - 83 = 29, one of 101 at 101 - 83 = 18.
void CAchievement::Series::showStep() const {
    const T_Reward reward = step->reward;
    const int64_t amount = reward.type == RewardType::Hero ? 1 : reward.amount;
    view->reward().show(reward.type, reward.id, amount);
    view->reward().amountLabel()->setPositionX((amount > kLargeAmount ? kLargeAmountEnd : kAmountEnd) -
                                               kRewardAt.x);
    view->describe(step->name, step->description);
    showProgress();
}

// The shown number never passes the target: a value of 7 for a target of 5 reads 5 of 5. A
// finished series shows its target in full, even if the model's value is lower.
void CAchievement::Series::showProgress() const {
    view->setProgress(done ? step->target : std::min(value, step->target), step->target);
    view->setState(claimStateOf(value >= step->target, done));
}

// The order is settled before the cells slide in, so they arrive in their final places.
void CAchievement::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) return;
    _updateSeq();
    setShowAction(true);
}

void CAchievement::setShowAction(bool show) {
    if (show) return slideCellsIn(m_list);
    mainMenu()->setLayerShow();
}

// std::exchange reads the flag and clears it in one step, so the player model is rebuilt once for
// each time the flag is raised and not on every refresh.
void CAchievement::refreshAchieve() {
    refreshAchieveOneself();
    if (std::exchange(gameManager().session().achievementsChanged, false)) {
        player().refreshCompleteAchievement();
        player().initAchievement();
    }
    _updateSeq();
    m_list->setScrollPercent(0);
}

// Redraws the values but leaves the order alone; the caller has to follow with _updateSeq().
void CAchievement::refreshAchieveOneself() {
    for (auto& [mark, series] : m_series) {
        series.value = player().getAchievementProgress(*series.step);
        series.showProgress();
    }
}

// Sorting waits until the row is claimable: going from 3 to 4 of 5 only redraws it, reaching 5
// also moves it.
void CAchievement::refreshCurValue(uint16_t series, int32_t value) {
    Series* row = findIn(m_series, series);
    if (!row) return;
    row->value = value;
    row->showProgress();
    if (row->view->state() == ClaimState::Claimable) _updateSeq();
}

// `step` is the one just claimed, so the row goes on to the next. In a series of three, claiming
// step 2 shows step 3; claiming step 3 finds no step 4, so step 3 stays and the series is done. If
// the table has neither step, the row is left as it was.
void CAchievement::refreshCurInfo(uint16_t series, uint16_t step, bool reorder) {
    Series* row = findIn(m_series, series);
    const T_AchievementInfo* next = findStep(series, step + 1);
    const T_AchievementInfo* shown = next ? next : findStep(series, step);
    if (!row || !shown) return;

    // The series about worlds measure another world at each step.
    if (shown->conditionParam != row->step->conditionParam)
        row->value = player().getAchievementProgress(*shown);
    // Must come after the comparison above, which needs the step that was shown until now.
    row->step = shown;
    row->done = !next;
    row->showStep();
    if (reorder) _updateSeq();
}

// at() throws for an unknown mark. That cannot happen while init() adds each mark to m_tableOrder
// and m_series together. The cast back to 16 bits loses nothing, since the marks began as such.
void CAchievement::_updateSeq() {
    orderByClaimState(m_list, m_tableOrder, [this](int64_t mark) {
        return m_series.at(static_cast<uint16_t>(mark)).view->state();
    });
}

// `series` is read at the moment of the click, so the step asked for is the one the row shows
// then. A finished series sends nothing.
void CAchievement::OnSureClick(const Series& series) {
    if (!series.done) claimAchievement(*series.step);
}

void claimAchievement(const T_AchievementInfo& step) {
    sendAndWait(MSG_REQUEST_ACHIEVEMENT_COMPLETE{{}, step.id});
}
