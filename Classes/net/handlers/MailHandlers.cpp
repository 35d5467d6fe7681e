#include "data/player/CPlayer.h"
#include "framework/CGameManager.h"
#include "framework/overlay/WaitId.h"
#include "home/CMainMenu.h"
#include "home/CTeamDisplay.h"
#include "home/mail/CMailMain.h"
#include "home/mail/CReadMail.h"
#include "net/NetWorker.h"
#include "net/protocol/MailRecords.h"
#include "ui/popups/CTipLayerCenter.h"

void NetWorker::_msg_Function_RespMailData(MessageView message) {
    const auto page = decode<MSG_RESP_MAIL_DATA>(message);
    Mailbox& box = player().mailbox();
    CGameManager::Session& session = gameManager().session();
    if (!box.receiving) {
        box.mails.clear();
        session.unreadMails = 0;
    }
    for (const MSG_MAIL_DB& mail : page.mails()) box.mails[int64_t{mail.id}] = mail;
    box.receiving = page.lastPart == 0;
    if (box.receiving) return;

    session.mailListChanged = true;
    session.unreadMails = static_cast<int32_t>(std::ranges::count_if(
        box.mails, [](const auto& entry) { return entry.second.state == MailState::New; }));
    if (auto* home = existingScreen<CTeamDisplay>()) home->setMailTipShow();
}

void NetWorker::_msg_Function_RespMailReceive(MessageView message) {
    if (auto* reader = popup<CReadMail>()) reader->respMailReceive(decode<MSG_RESP_MAIL_RECEIVE>(message));
    endWait();
}

void NetWorker::_msg_Function_RespMailMaxIndex(MessageView message) {
    if (auto* mail = existingScreen<CMailMain>()) mail->JudgeRefresh(decode<MSG_RESP_MAIL_MAXINDEX>(message));
}
