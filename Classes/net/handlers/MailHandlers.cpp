/*
 * Keeps the player's mailbox in step with the server and tells the open mail screens about it. A
 * mail list arrives in parts that gather in the mailbox until the last one, and only then are the
 * unread count and the screens updated. A receipt is matched to its request, and the ids received
 * are remembered, so that a later list cannot offer the same mail again.
 */
#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "data/tables/rows/Attachments.h"
#include "framework/CGameManager.h"
#include "framework/overlay/WaitId.h"
#include "heroes/list/CHeroList.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "home/mail/CMailMain.h"
#include "home/mail/CReadMail.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/MailRecords.h"
#include "ui/Kit.h"
#include "ui/dialogs/CCommonReward.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kNoRoom{40824};

/// The attachments are the player's now; receiving them deletes the mail.
void receiveAttachments(int64_t mailId) {
    // The attachments are read before deleteMail below takes the mail away. A mail that is no
    // longer stored shows no rewards but is still marked as received.
    const MSG_MAIL_DB* mail = player().GetMailDB(mailId);
    const std::vector<T_Reward> rewards =
        mail ? parseAttachments(mail->attachments.view()) : std::vector<T_Reward>{};
    if (!rewards.empty()) showRewards(RewardSource::General, texts::kReceivedTitle, rewards);
    player().mailbox().received.insert(mailId);
    CMailMain::deleteMail(mailId);
    if (auto* reader = popup<CReadMail>()) reader->mailGone(mailId);
    if (auto* heroes = existingScreen<CHeroList>()) heroes->refreshHeroPatchView();
}

}  // namespace

void NetWorker::_msg_Function_RespMailData(MessageView message) {
    const auto page = decode<MSG_RESP_MAIL_DATA>(message);
    Mailbox& box = player().mailbox();
    CGameManager::Session& session = gameManager().session();
    // Not receiving means that this part opens a new list, so the old one goes. With lastPart 0,
    // 0, 1 the first part clears, the second adds, and the third adds and closes the list.
    if (!box.receiving) {
        box.mails.clear();
        session.unreadMails = 0;
    }
    for (const MSG_MAIL_DB& mail : page.mails()) {
        // Keyed by id, so a mail that is sent twice replaces itself instead of appearing twice.
        MSG_MAIL_DB& stored = box.mails[int64_t{mail.id}] = mail;
        if (box.received.contains(int64_t{mail.id})) stored.state = MailState::Collected;
        box.newestId = std::max(box.newestId, int64_t{mail.id});
    }
    box.receiving = page.lastPart == 0;
    if (box.receiving) return;

    // An empty list still moves newestId up to the index that was asked for.
    box.newestId = std::max(box.newestId, box.askedFor);
    session.mailListChanged = true;
    // Counted after the states were corrected above, so mails already received do not count as
    // new.
    session.unreadMails = static_cast<int32_t>(std::ranges::count_if(
        box.mails, [](const auto& entry) { return entry.second.state == MailState::New; }));
    if (auto* home = existingScreen<CTeamDisplay>()) home->setMailTipShow();
    if (auto* list = currentScreen<CMailMain>()) list->showNewList();
}

void NetWorker::_msg_Function_RespMailReceive(MessageView message) {
    // The answer does not name its mail: the request it settles does.
    const auto asked = answered<MSG_REQUEST_MAIL_RECEIVE>();
    switch (decode<MSG_RESP_MAIL_RECEIVE>(message).result) {
        case MailReceipt::Received:
            if (asked) receiveAttachments(asked->mailId);
            break;
        case MailReceipt::StaminaFull: showScreenTip(texts::kStaminaFull, colors::kRed); break;
        case MailReceipt::NoRoom: showScreenTip(kNoRoom, colors::kRed); break;
        case MailReceipt::Refused: break;
    }
    endWait();
}

void NetWorker::_msg_Function_RespMailMaxIndex(MessageView message) {
    if (auto* mail = existingScreen<CMailMain>()) mail->JudgeRefresh(decode<MSG_RESP_MAIL_MAXINDEX>(message));
}
