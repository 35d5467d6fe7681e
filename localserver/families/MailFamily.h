#pragma once

// The player's mail box at the local server, and the call through which other families deliver a mail.

#include <map>
#include <string_view>

#include "net/protocol/PlayerRecords.h"

namespace localserver {

class Game;

struct Mails {
    std::map<int64_t, MSG_MAIL_DB> byId;
    int64_t newestId = 0;
};

/// Puts a mail from the game into the box. The client finds it when it next asks.
MSG_MAIL_DB& deliverMail(Game& game, std::string_view title, std::string_view text,
                         std::string_view attachments = {});

}  // namespace localserver
