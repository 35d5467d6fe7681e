/*
 * Lists the rewards of a server's first days, a row per day, with the dates worked out from the
 * opening time. A day's index in m_days is also its distance from the opening day and its bit in
 * the player's claims. Row states are set when a row is built, on showing, and after a grant; a
 * tap sends the request, and RespReciveAward shows what was granted.
 */
#include "shop/activities/OpenServerReward.h"

#include "data/managers/MarketActManager.h"
#include "data/player/CPlayer.h"
#include "framework/util/TimeUtil.h"
#include "net/Requests.h"
#include "net/protocol/ActivityClaims.h"
#include "shop/activities/ActivityParts.h"

namespace {

constexpr Rgb kDateColor{255, 250, 197};

/// The pattern takes the month and the day of the month.
std::string dateOf(int64_t day, std::string_view pattern) {
    // Day 0 is the opening day itself, so day 6 adds six full days to the opening time.
    const int64_t time = MarketActManager::Instance()->getOpenServerTime() + day * kSecondsPerDay;
    return formatString(pattern, timeField(time, TimeKind::Month), timeField(time, TimeKind::Day));
}

ClaimState stateOf(int day) {
    const int64_t today = OpenServerReward::today();
    // The claim bit is looked up only for days up to today; a later day is neither claimable nor
    // claimed.
    return claimStateOf(day == today, day <= today && isBitSet(player().activities().openServerClaims, day));
}

}  // namespace

bool OpenServerReward::init() {
    logInfo("OpenServerReward::init");
    if (!MenuScreen::init()) return false;
    for (const RewardList& rewards : MarketActManager::Instance()->getOpenSevAwardinfo()) {
        m_days.push_back({rewards});
    }

    Layer* title = addTitleLayer(this, "TextIcon_46.png", 345);
    const LabelOptions date{.anchor = anchors::kLeft, .color = kDateColor};
    addLabel(title, FontStyle::Text26, dateOf(0, "%d.%d"), {45, 703}, date);
    // The last day is one less than the count: seven reward lists end on day 6.
    addLabel(title, FontStyle::Text26, dateOf(std::ssize(m_days) - 1, "%d.%d"), {182, 703}, date);

    fillList(addGiftList(this, "OpenServeBg.png", 190), m_days.size(),
             [this](Node* row, int day) { _creatInfo(row, day); });
    return true;
}

void OpenServerReward::_creatInfo(Node* row, int day) {
    addPicture(row, "OpenSevCellBG.png", {280, 90});
    addPicture(row, "OpenSevTime.png", {170, 155});
    // A row whose slots could not be added ends here, without button or date. Its claim stays
    // null, which refreshRows checks for.
    if (!addGiftSlots(row, m_days[day].rewards)) return;

    m_days[day].claim = addRowClaimButton(
        row, {445, 90}, {435, 90}, [this, day] { OnReciveBtnClicked(day); }, day);
    m_days[day].claim->setState(stateOf(day));
    addLabel(row, FontStyle::Text24, dateOf(day, "%d   %d"), {123, 155}, {.color = kDateColor});
}

int64_t OpenServerReward::today() {
    return serverDaysSince(MarketActManager::Instance()->getOpenServerTime());
}

void OpenServerReward::setUpdate(bool show, unsigned arg) {
    MenuScreen::setUpdate(show, arg);
    if (show) refreshRows();
}

void OpenServerReward::refreshRows() {
    for (int day = 0; day < std::ssize(m_days); ++day) {
        if (ClaimButton* claim = m_days[day].claim) claim->setState(stateOf(day));
    }
}

void OpenServerReward::OnReciveBtnClicked(int day) {
    // The day serves only for the check for hero room.
    if (requireHeroSlots(m_days[day].rewards)) sendAndWait(MSG_REQUEST_OPEN_SRV_AWRARD_RECEIVE{});
}

void OpenServerReward::RespReciveAward(int day) {
    // The day is checked against the list before use; the rows are refreshed either way.
    if (day >= 0 && day < std::ssize(m_days)) showReceived(m_days[day].rewards);
    refreshRows();
}
