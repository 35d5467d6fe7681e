/*
 * Follows the count-down to the next reward and shows it on the home page's button. A state answer
 * or a granted claim stores the next reward's contents and starts the count, and tick() then
 * brings the shown time up to date. m_nOnlineLeft ties it together: at 0 the reward is due, which
 * decides the caption, the badge and whether open() offers a claim.
 */
#include "home/page/OnlineReward.h"

#include "data/tables/CommonTexts.h"
#include "framework/util/TimeUtil.h"
#include "home/CMainMenu.h"
#include "home/page/HomeTopButtons.h"
#include "net/Requests.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kRewardReady{40687};
constexpr TextId kRewardNotDue{40875};

constexpr HomeTopButton kButton = HomeTopButton::OnlineReward;

enum class State : uint8_t { Counting = 0, Due = 1, Exhausted = 2 };
enum class ClaimResult : uint8_t { Failed = 0, Granted = 1, Exhausted = 2, NotDue = 3 };

}  // namespace

void OnlineReward::requestState() const {
    if (m_stateReceived.isDue()) send(MSG_REQUEST_ONLINE_REWARD_INFO{});
}

void OnlineReward::onState(const MSG_RESP_ONLINE_REWARD_INFO& answer) {
    // The server's count goes on while the link is down: each login takes it afresh.
    if (!m_stateReceived.take()) return;

    const State state{answer.state};
    if (state == State::Exhausted) m_buttons.showButton(kButton, false);
    // Exhausted ends here with the button hidden; a number outside the enum changes nothing on the
    // button.
    if (state != State::Counting && state != State::Due) return;

    m_vOnlineReward.assign(answer.rewards().begin(), answer.rewards().end());
    m_buttons.showButton(kButton, true);
    // No seconds left is due, whatever the state: a tap offers the claim, so the caption and badge say so.
    countDown(state == State::Due ? 0 : answer.secondsLeft);
}

void OnlineReward::onClaimAnswer(const MSG_RESP_OBTAIN_ONLINE_REWARD& answer) {
    // The list and the wait are closed before the result is looked at, so the early returns below
    // cannot leave them standing.
    popups().hide(PopupKind::RewardList);
    endWait();
    switch (ClaimResult{answer.state}) {
        case ClaimResult::NotDue: return showScreenTip(kRewardNotDue, colors::kRed);
        case ClaimResult::Failed: return showScreenTip(texts::kClaimFailed, colors::kRed);
        case ClaimResult::Exhausted: return m_buttons.showButton(kButton, false);
        default: break;
    }
    // Has to come before the assignment: the stored list is still the reward just granted, while
    // the answer carries the next one.
    showRewards(RewardSource::OnlineTime, texts::kObtainedTitle, m_vOnlineReward);
    m_vOnlineReward.assign(answer.rewards().begin(), answer.rewards().end());
    countDown(answer.secondsLeft);
}

void OnlineReward::tick() {
    // The change to 0 still gets through, as this tests the last shown value: with 1 shown and
    // none remaining, showTimeLeft() runs once more and turns the caption to ready. After that the
    // ticks do nothing.
    if (m_nOnlineLeft > 0) showTimeLeft();
}

void OnlineReward::open() const {
    auto* list = popup<CCommonReward>();
    if (!list || m_vOnlineReward.empty()) return;

    // Goes by the value last shown, so the list agrees with the caption on the button.
    const bool due = m_nOnlineLeft == 0;
    prepareRewards(RewardSource::OnlineTime, texts::kRewardsTitle, m_vOnlineReward);
    list->setTitle(texts::kRewardsTitle, due ? texts::kClaimReward : texts::kOk, due);
    list->setShow(true, 0);
}

void OnlineReward::countDown(uint32_t seconds) {
    m_countdown.start(seconds);
    // Shown at once and not left to tick(), which would skip a count that starts at 0.
    showTimeLeft();
}

void OnlineReward::showTimeLeft() {
    m_nOnlineLeft = m_countdown.remaining();
    const bool due = m_nOnlineLeft == 0;
    m_buttons.setOnlineRewardCaption(due ? textOf(kRewardReady)
                                         : GetDisplayTime_Hour(static_cast<int>(m_nOnlineLeft)));
    m_buttons.showBadge(kButton, due);
    mainMenu()->setPageTipShow();
}
