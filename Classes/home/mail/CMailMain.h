#pragma once

#include <map>

#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

class Badge;
struct MSG_MAIL_DB;
struct MSG_RESP_MAIL_MAXINDEX;

/// The mail list: unread mails first, and of those the newest. A row keeps its place when its mail is read;
/// the rows are ordered anew at the next showing, or when a new list arrives.
class CMailMain : public Creatable<CMailMain, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Mail;

    bool init() override;
    void setUpdate(bool show, unsigned arg) override;

    /// Fetches the list again when the server has a newer mail than any list has brought, until one has.
    static void JudgeRefresh(const MSG_RESP_MAIL_MAXINDEX& answer);
    /// Rebuilds the rows if a list has arrived since they were built.
    void showNewList();
    /// Deletes a mail on the server and in the player model, and takes its row away if the list exists.
    static void deleteMail(int64_t mailId);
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
    void OnBgBtnClick(int64_t mailId);

    CJXTableView* m_table = nullptr;
    CJXLabelFont* m_emptyNotice = nullptr;
    // Kept up to date but never seen (its group stays hidden): the home page's mailbox badge is the one that
    // shows; this one is kept for a layout that may show it.
    Badge* m_unreadBadge = nullptr;
    std::map<int64_t, Sprite*> m_unreadMarks;
};
