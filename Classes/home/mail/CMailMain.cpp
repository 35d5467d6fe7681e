#include "home/mail/CMailMain.h"

bool CMailMain::init() {
    return false;  // TODO
}

void CMailMain::JudgeRefresh(const MSG_RESP_MAIL_MAXINDEX&) {
    // TODO
}
