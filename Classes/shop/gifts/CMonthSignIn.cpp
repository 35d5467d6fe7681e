/*
 * Shows the month's rewards as rows of five days and lets the player sign for the next one. The
 * player's model holds the calendar; _initData derives from it the number of signed days and
 * whether signing is open, and the other methods work from those two. A tap on today's slot sends
 * the request, and respMonSign reads the model again, marks the new days and shows the reward.
 * When there is nothing to sign, or the player closes the calendar unsigned, the home page is
 * asked for its next offer.
 */
#include "shop/gifts/CMonthSignIn.h"

#include <array>
#include <bit>

#include "data/player/CPlayer.h"
#include "framework/util/CalendarDay.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "net/Requests.h"
#include "net/protocol/GiftRecords.h"
#include "shop/gifts/GiftBoard.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/kit/AmountSteps.h"

namespace {

constexpr TextId kSignedTitle{40723};
constexpr TextId kTodayIsOpen{40724};
constexpr TextId kTodayIsSigned{40725};

constexpr int kDaysPerRow = 5;
// The tags of a day's icon and amount, of its doubling badge and of the glow around the day to sign.
constexpr int kIconTag = 1;
constexpr int kAmountTag = 2;
constexpr int kDoubleBadgeTag = 100;
constexpr int kGlowTag = 102;

const MSG_RESP_MONTHSIGNING_INFO& calendar() {
    return player().getMonthSigningInfo();
}

// The limit keeps day numbers within kMaxDays, whatever count the record carries.
int dayCount() {
    return std::min<int>(calendar().days, MSG_RESP_MONTHSIGNING_INFO::kMaxDays);
}

/// Days count from 0.
T_Reward rewardOf(int day) {
    return {calendar().rewardTypes[day], calendar().amounts[day], calendar().rewardIds[day]};
}

/// Where a day's amount ends, from the day's centre: the more digits, the nearer the centre.
constexpr std::array kDayAmountEnds{AmountStep{10, 30}, AmountStep{10000, 20}};
constexpr AmountSteps kDayAmountEnd{kDayAmountEnds, 17};

void addDoubleBadge(Node* parent, int vipLevel) {
    Sprite* badge = addPicture(parent, "new_ui/MonSignVipBg.png", {0, 40}, {.tag = kDoubleBadgeTag});
    addPicture(badge, "new_ui/MonSignVipText.png", {65, 27});
    addLabel(badge, FontStyle::Text22, vipLevel, {65, 27}, {.color = colors::kYellow});
}

void makeNextOffer() {
    if (auto* home = existingScreen<CTeamDisplay>()) home->checkSign();
}

}  // namespace

bool CMonthSignIn::init() {
    logInfo("CMonthSignIn::init");
    if (!CJXUpdateLayer::init()) return false;

    const GiftBoard board =
        addGiftBoard(this, "TextIcon_18.png", {315, 638}, {600, 176}, [this] { OnCloseBtnClicked(); });
    m_list = board.list;
    addPicture(board.background, "TextIcon_19.png", {183, 28});
    m_signedDaysLabel = addLabel(board.background, FontStyle::Text24, "", {244, 31});
    m_status = addLabel(board.background, FontStyle::Text20, "", {310, 31},
                        {.align = HAlign::Right, .box = {500, 50}});
    _initData();
    return true;
}

// The order matters: setSignedToday compares the count that _setSignInDay has just stored with the
// length of the month.
void CMonthSignIn::_initData() {
    // Each set bit is a signed day. Only their number is used, so three set bits mean that days 0
    // to 2 are drawn as signed and day 3 is the next.
    _setSignInDay(static_cast<uint8_t>(std::popcount(uint32_t{calendar().signedDays})));
    // A last sign-in dated later than today also counts as signed today.
    setSignedToday(calendarDay(calendar().lastSignTime) >= calendarToday());
}

void CMonthSignIn::_setSignInDay(uint8_t signedDays) {
    m_btSignedDays = signedDays;
    m_signedDaysLabel->setString(signedDays);
}

void CMonthSignIn::setSignedToday(bool signedToday) {
    m_bSignedToday = signedToday;
    // A month whose days are all signed leaves nothing to take, even if today is still open.
    m_bCanSign = !signedToday && m_btSignedDays < dayCount();
    m_status->setString(signedToday ? kTodayIsSigned : kTodayIsOpen);
    // The model is written before the home page is told to refresh its sign-in entry.
    player().activities().signedToday = signedToday;
    if (auto* home = existingScreen<CTeamDisplay>()) home->setMonthSignShow();
}

void CMonthSignIn::setUpdate(bool show, unsigned /*arg*/) {
    if (!show) return;
    _initData();
    if (m_days.empty() || m_daysSignedInList != m_btSignedDays) createMonthSign();
    m_list->setScrollPercent(m_btSignedDays <= 10 ? 0 : m_btSignedDays <= 15 ? 0.5f : 1);
    // In a month of seven rows the end leaves most of the fourth row out, and the day to sign may stand
    // there.
    if (m_bCanSign) scrollCellIntoView(m_list, m_btSignedDays / kDaysPerRow);
}

void CMonthSignIn::createMonthSign() {
    // The views point to nodes of the list's former cells, so they are dropped before the list is
    // filled again.
    m_days.clear();
    m_daysSignedInList = m_btSignedDays;
    // Rounds up so that a last, partly filled row is kept: 31 days give 35 / 5 = 7 rows, 30 days
    // give 34 / 5 = 6.
    fillList(m_list, (dayCount() + kDaysPerRow - 1) / kDaysPerRow,
             [this](Node* cell, int row) { _createCellContent(cell, row); });
}

void CMonthSignIn::_createCellContent(Node* cell, int row) {
    addPanel(cell, "PlayerInfoLvBG.png", {300, 88}, {600, 160});
    for (int column = 0; column < kDaysPerRow; ++column) {
        const int day = row * kDaysPerRow + column;
        // respMonSign uses a day's number as its index in m_days, so days have to be added in
        // rising order, without gaps. Places past the month's end stay empty.
        if (day < dayCount()) m_days.push_back(addDay(cell, {72 + 114 * column, 95}, day));
    }
}

CMonthSignIn::DayView CMonthSignIn::addDay(Node* cell, Vec2 at, int day) {
    // Days stand 114 points apart: a name keeps a gap to the next.
    const T_Reward reward = rewardOf(day);
    RewardSlot* slot = addRewardSlot(cell, at,
                                     {.amountAt = {kDayAmountEnd(reward.amount), -30},
                                      .amountFont = FontStyle::Text20,
                                      .nameWidth = 100,
                                      .source = RewardSource::MonthlySign});
    slot->show(reward);
    slot->button()->setTag(day + 1);  // the day of the month
    slot->icon()->setTag(kIconTag);
    slot->amountLabel()->setTag(kAmountTag);
    const DayView view{slot, addGroup(slot)};

    // Days count from 0, so the day whose number equals the signed count is the first unsigned
    // one. It is the only one that can be touched, and only while today is open.
    const bool isTodays = day == m_btSignedDays && !m_bSignedToday;
    slot->button()->setTouchEnabled(isTodays);
    if (isTodays) {
        addRewardGlow(view.trim, {-1, -1}, {.scale = 1.55, .tag = kGlowTag});
        setOnClick(
            slot->button(), [this] { OnRewardBgBtnClicked(); }, TouchEvent::Click);
    }
    if (const int vipLevel = calendar().doubleFromVip[day]; vipLevel != 0)
        addDoubleBadge(view.trim, vipLevel);
    // Must follow the badge and the glow, since markSigned empties the group that holds them.
    if (day < m_btSignedDays) markSigned(view);
    return view;
}

void CMonthSignIn::markSigned(const DayView& day) {
    day.trim->removeAllChildren();
    day.slot->button()->setTouchEnabled(false);
    day.slot->setColor(colors::kGray);
    addPicture(day.slot, "Hook.png", {});
}

void CMonthSignIn::checkMonthSign() {
    // Refreshes first, because m_bCanSign starts as true and may be out of date.
    _initData();
    if (m_bCanSign) {
        setShow(true);
    } else {
        makeNextOffer();
    }
}

void CMonthSignIn::OnCloseBtnClicked() {
    playClick();
    // Only an unsigned close passes on from here; after a sign-in the reward dialog does it.
    if (m_bCanSign) makeNextOffer();
    setShow(false);
}

void CMonthSignIn::OnRewardBgBtnClicked() {
    if (m_bCanSign) requMonSign();
}

void CMonthSignIn::requMonSign() {
    // The index is within the month because OnRewardBgBtnClicked calls this only while m_bCanSign
    // holds.
    const T_Reward reward = rewardOf(m_btSignedDays);
    // A hero needs free hero slots; without enough of them no request is sent and the day stays
    // open.
    if (reward.type == RewardType::Hero && !player().isHeroGridsEnough(heroSlotsFor(reward.amount))) return;
    sendAndWait(MSG_REQUEST_MONSIGNING{});
}

void CMonthSignIn::respMonSign(const MSG_RESP_MONSIGNING& answer) {
    setShow(false);
    if (answer.result != MSG_RESP_MONSIGNING::kSigned) return showScreenTip(texts::kRewardFailed);

    // Kept because _initData overwrites the count. Going from 4 to 5 marks m_days[4]; if the list
    // was never built, the size check ends the loop at once.
    const uint8_t signedBefore = m_btSignedDays;
    _initData();
    for (uint8_t day = signedBefore; day < m_btSignedDays && day < m_days.size(); ++day)
        markSigned(m_days[day]);
    m_daysSignedInList = m_btSignedDays;
    // Its OK button makes the next offer.
    showRewards(RewardSource::MonthlySign, kSignedTitle,
                std::array{T_Reward{answer.rewardType, answer.amount, answer.rewardId}});
}
