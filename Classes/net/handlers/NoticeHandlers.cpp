/*
 * Passes pushed notices to the running-notice manager and announcements to the game-info step, if
 * there is one.
 */
#include "framework/CGameManager.h"
#include "framework/login/CDownXML.h"
#include "framework/notice/CRunNoticeManager.h"
#include "net/NetWorker.h"
#include "net/protocol/NoticeRecords.h"

void NetWorker::_msg_Function_Resp_Send_Notice(MessageView message) {
    // Notices that come before the state center exists are dropped.
    if (!gameManager().getStateCenter()) return;
    CRunNoticeManager::Instance()->AddRunNoticeInfo(decode<MSG_RESP_SEND_NOTICE>(message));
}

void NetWorker::_msg_Function_Resp_Announcement(MessageView message) {
    const auto push = decode<MSG_RESP_ANNOUNCEMENT>(message);
    CDownXML* const gameInfo = gameManager().getDownXML();
    // An empty text leaves the earlier notice standing.
    if (gameInfo && !push.text.empty()) gameInfo->setNotice(push.text.str());
}
