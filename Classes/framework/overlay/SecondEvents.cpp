#include "framework/overlay/SecondEvents.h"

#include "data/player/CPlayer.h"
#include "framework/notice/CRunNoticeManager.h"
#include "framework/util/TimeUtil.h"
#include "home/CMainMenu.h"
#include "net/Requests.h"
#include "net/protocol/LoginRecords.h"
#include "net/protocol/MailRecords.h"

namespace {

constexpr int64_t kActiveDungeonRefreshSeconds = 900;
constexpr int kPeachLeadMinutes = 5;

/// Notes whether a peach window is open now, and tells whether one is open or about to open.
/// A window lasts to the end of its hour; one that starts in the hour's first minutes is never near.
bool watchPeachWindows() {
    const MSG_RESP_CUT_PEACH_INFO& info = player().getCutPeachInfo();
    const int64_t hour = GetCurTime(TimeKind::Hour);
    const int64_t minute = GetCurTime(TimeKind::Minute);

    bool near = false;
    bool open = false;
    for (size_t window = 0; window < MSG_RESP_CUT_PEACH_INFO::kWindows && !open; ++window) {
        if (hour != info.startHours[window]) continue;
        const int start = info.startMinutes[window];
        near = near || (start >= kPeachLeadMinutes && minute > start - kPeachLeadMinutes);
        open = minute > start;
    }
    player().activities().peachWindowOpen = open;
    return near;
}

void watchDungeonGiftPeriod() {
    DungeonGiftState& gift = player().dungeonGift();
    const int64_t now = player().getServerTime();
    // Inside an empty or inverted period the server's own switch stands.
    if (gift.startTime >= now && gift.endTime <= now) return;
    gift.open = gift.startTime <= now && now < gift.endTime;
}

}  // namespace

bool SecondEvents::Period::count() {
    m_counted = (m_counted + 1) % m_length;
    return m_counted == 0;
}

void SecondEvents::tick(bool loggedIn) {
    CMainMenu* menu = mainMenu();

    player().tickManualRecovery();
    if (menu) menu->refreshManualRecoverTime();

    if (m_keepAlive.count() && loggedIn) {
        send(MSG_REQUEST_ACTIVE{});
        logInfo("sendActive");
    }
    if (m_mailCheck.count() && loggedIn) send(MSG_REQUEST_MAIL_MAXINDEX{});
    if (watchPeachWindows() && m_peachRefresh.count() && loggedIn && menu) CMainMenu::RequestEatPeach();

    CRunNoticeManager::Instance()->RefreshRunNoticeTime();
    watchDungeonGiftPeriod();
    if (m_achievementTips) player().achieveTipInfo();
    if (loggedIn && menu) refreshActiveDungeons();
}

void SecondEvents::refreshActiveDungeons() {
    if (GetCurTime() - m_lastActiveDungeonRefresh < kActiveDungeonRefreshSeconds) return;
    CMainMenu::SentActiveMsg(false);
    // Counted from this request only: the answers to the screens' own requests leave the period as it is.
    m_lastActiveDungeonRefresh = GetCurTime();
}
