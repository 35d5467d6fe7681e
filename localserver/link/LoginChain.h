#pragma once

#include <string>

#include "localserver/Site.h"
#include "net/protocol/LoginRecords.h"

// What the middle and login servers answer, and whom the game server lets in. There are no passwords: an
// account is known by its name alone, and each has a player of its own.

namespace localserver {

/// The ports that the client is told to connect to.
struct Ports {
    uint16_t middle = 0;
    uint16_t login = 0;
    uint16_t game = 0;
};

MSG_RESP_MID_LOGIN_QZ answerMiddleLogin(const MSG_REQUEST_MID_LOGIN_QZ& request, const Site& site,
                                        const std::string& siteUrl);
MSG_RESP_DEVICE_LOGIN answerDeviceLogin(int64_t userId, uint16_t gamePort);

/// Whether the request echoes what the login server handed out.
bool mayEnter(const MSG_REQUEST_ENTER_GAME& request, int64_t userId);

}  // namespace localserver
