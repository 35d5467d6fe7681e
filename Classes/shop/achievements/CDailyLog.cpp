/*
 * Shows a row for each of seven login days, with the day's rewards, a claim button and a label for
 * its state. m_days holds each row's button and label, and refreshDays() works out their states
 * from the player model. A click sends a request without touching the row; refreshGetState() later
 * shows the rewards and reads the model again. Days count from 1 in the model and the table, but
 * from 0 in m_days.
 */
#include "shop/achievements/CDailyLog.h"

#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "home/CMainMenu.h"
#include "net/Requests.h"
#include "net/protocol/LoginDataRecords.h"
#include "shop/claims/ClaimRow.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kNotYet{40106};

constexpr float kScrollPerDay = 0.25f;
constexpr float kRewardSpacing = 110;

/// A day's currencies stand out by their size, 2 points above their frame's middle. An amount ends 30 points
/// right of the slot's middle, a large one 15, so that its digits stay under the icon.
void dressDayReward(RewardSlot* slot, const T_Reward& reward) {
    constexpr float kLargeAmount = 100;
    constexpr Vec2 kCurrencyAt{0, 2};
    // The reward's own type number is first converted for its source; only the result can be
    // compared with RewardType. Rewards that are neither diamonds nor gold keep their icon's usual
    // size and place.
    const RewardType type = rewardTypeOf(RewardSource::DailyLogin, reward.type);
    if (type == RewardType::Diamonds || type == RewardType::Gold) {
        slot->icon()->setScale(type == RewardType::Diamonds ? 1.3f : 1.2f);
        slot->icon()->setPosition(kCurrencyAt);
    }
    slot->amountLabel()->setPosition({reward.amount > kLargeAmount ? 15.0f : 30.0f, -30});
}

// A day that the table lacks gives an empty list, so its row is built without any slots.
std::vector<T_Reward> rewardsOf(int day) {
    std::vector<T_Reward> rewards;
    if (const T_DailyReward* row = CStaticDB::Instance()->getDailyInfo(static_cast<uint8_t>(day))) {
        for (const LoginReward& reward : row->rewards) rewards.push_back({reward.type, reward.amount});
    }
    return rewards;
}

}  // namespace

bool CDailyLog::init() {
    logInfo("CDailyLog::init");
    if (!CJXUpdateLayer::init()) return false;

    m_list = addList(this, {0, 165},
                     {.baseLine = true, .cell = {640, 200}, .view = {640, 602 + GetAdaptiveAddHeight()}});
    // Has to run before refreshDays(): the callback stores each row's button and label in m_days,
    // and refreshDays() uses those pointers without checking them.
    fillList(m_list, kDays, [this](Node* cell, int index) { _createDailyLog(cell, index); });
    refreshDays();
    return true;
}

void CDailyLog::_createDailyLog(Node* cell, int index) {
    const int day = index + 1;
    addPanel(cell, "PlayerInfoLvBG.png", {320, 100}, {604, 188});
    Sprite* banner = addPicture(cell, "new_ui/FriendsHint_FontBG.png", {320, 166});
    addPicture(banner, "new_ui/FriendsHint_Font.png", {96, 13});
    addLabel(banner, FontStyle::Text24, day, {128, 15});
    const std::vector<T_Reward> rewards = rewardsOf(day);
    const std::vector<RewardSlot*> slots = addRewardRow(
        cell, rewards, {85, 96}, kRewardSpacing,
        {.frame = {.border = "Frame.png", .borderScale = 0.8f}, .source = RewardSource::DailyLogin});
    // Slots and rewards pair up by position. The loop ends with the slots, so a row with fewer
    // slots than rewards is not read past its end.
    for (size_t slot = 0; slot < slots.size(); ++slot) dressDayReward(slots[slot], rewards[slot]);

    // Label and button stand at nearly the same spot; Day::setState() hides the label while the
    // day can be claimed.
    m_days[index] = {addClaimButton(cell, {540, 79},
                                    {.buttonTag = day,
                                     .captionAt = {0, 2},
                                     .font = FontStyle::Text26,
                                     .mark = "",
                                     .onClaim = [this, day] { OnReceiveBtnClick(day); }}),
                     addLabel(cell, FontStyle::Text25, "", {540, 76})};
}

// A day's claimed mark counts only once the login count has reached it. With a count of 3, days 1
// to 3 are claimable or claimed and days 4 to 7 read as not yet reached, whatever marks they have.
void CDailyLog::refreshDays() {
    for (int day = 1; day <= kDays; ++day) {
        const bool reached = day <= player().getLastsLogin();
        m_days[day - 1].setState(claimStateOf(reached, reached && player().isLoginDayClaimed(day)));
    }
}

// The text and colour are set for a claimable day too, but do not show, as the label is hidden
// then.
void CDailyLog::Day::setState(ClaimState state) const {
    const bool claimed = state == ClaimState::Claimed;
    claim->setState(state);
    stateLabel->setVisible(state != ClaimState::Claimable);
    stateLabel->setString(claimed ? texts::kClaimed : kNotYet);
    stateLabel->setColor(claimed ? colors::kGreen : colors::kRed);
}

void CDailyLog::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) return;
    refreshDays();
    setShowAction(true);
}

// The scroll position is taken before the slide and put back after it, so the list stays at the
// same day whatever the slide does to it.
void CDailyLog::setShowAction(bool show) {
    if (!show) return mainMenu()->setLayerShow();
    const float scrolled = m_list->getScrollPercent();
    slideCellsIn(m_list);
    m_list->setScrollPercent(scrolled);
}

// Reads the states from the buttons, not from the model, so refreshDays() has to be up to date. If
// day 3 is the first to claim, its index 2 gives 0.5; day 6 would give 1.25 and is capped at 1.
// With nothing to claim the list goes to its start.
void CDailyLog::setDailyViewPercent() {
    const auto waiting = std::ranges::find_if(
        m_days, [](const Day& day) { return day.claim->state() == ClaimState::Claimable; });
    const auto index = waiting == m_days.end() ? 0 : waiting - m_days.begin();
    m_list->setScrollPercent(std::min(kScrollPerDay * static_cast<float>(index), 1.0f));
}

void CDailyLog::setDailyViewTouchEnable(bool enabled) {
    m_list->setTouchEnabled(enabled);
}

// The row keeps its state until refreshGetState() reports the outcome.
void CDailyLog::OnReceiveBtnClick(int day) {
    popups().noticeGuideContinue();
    sendAlone(MSG_REQUEST_LASTS_LOGIN_REWARD{{}, static_cast<uint32_t>(day)});
}

// The rewards shown are looked up in the table by day. The model must already hold the claim, or
// refreshDays() would offer the day again.
void CDailyLog::refreshGetState(int day) {
    if (day != 0) showRewards(RewardSource::DailyLogin, texts::kReceivedTitle, rewardsOf(day));
    refreshDays();
}
