#pragma once

#include <map>

#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

class Badge;
struct MSG_MAIL_DB;
struct MSG_RESP_MAIL_DATA;
struct MSG_RESP_MAIL_MAXINDEX;

/// The mail list: unread mails first, and of those the newest. A list that arrives while it is shown waits
/// for the next showing.
class CMailMain : public Creatable<CMailMain, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Mail;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Fetches the list again when the server has a newer mail than any seen here.
    void JudgeRefresh(const MSG_RESP_MAIL_MAXINDEX& answer);
    /// Deletes the mail that was opened last.
    void DelSelectMail();
    /// Appends a row for each mail of a page.
    void initMailData(const MSG_RESP_MAIL_DATA& page);
    /// A spark that flies to the gold counter.
    void _ReceiveEffect();

private:
    void rebuild();
    void _updateIdx();
    void addMail(const MSG_MAIL_DB& mail);
    void delMail(int64_t mailId);
    /// False when the mail had no unread mark.
    bool clearUnreadMark(int64_t mailId);
    void refreshMailTipInfo(int32_t unread);
    void OnBgBtnClick(const MSG_MAIL_DB& mail);

    CJXTableView* m_table = nullptr;
    CJXLabelFont* m_emptyNotice = nullptr;
    // Kept up to date but never seen (its group stays hidden): the home page's mailbox badge is the one that
    // shows; this one is kept for a layout that may show it.
    Badge* m_unreadBadge = nullptr;
    std::map<int64_t, Sprite*> m_unreadMarks;
    int64_t m_highestMailId = 0;
    int64_t m_selectedMailId = 0;
};
