// The mail box.

#include "localserver/families/MailFamily.h"

#include "localserver/game/Rules.h"
#include "net/protocol/MailRecords.h"

namespace localserver {
namespace {

void sendMails(Game& game) {
    game.sendList<MSG_RESP_MAIL_DATA>(game.state<Mails>().byId,
                                      [](const auto& entry) { return entry.second; });
}

void sendNewestId(Game& game) {
    game.send(MSG_RESP_MAIL_MAXINDEX{{}, game.state<Mails>().newestId});
}

void seedMails(Game& game) {
    deliverMail(game, "Welcome to Pandemora", "Gather your heroes and take aim.\\nGood luck out there!");
}

}  // namespace

MSG_MAIL_DB& deliverMail(Game& game, std::string_view title, std::string_view text,
                         std::string_view attachments) {
    Mails& mails = game.state<Mails>();
    const int64_t id = ++mails.newestId;
    return mails.byId[id] = {.id = id,
                             .sendTime = static_cast<uint32_t>(game.now()),
                             .title = title,
                             .text = text,
                             .attachments = attachments};
}

void addMailFamily(Registry& registry) {
    registry.when<PlayerCreated>(seedMails);
    registry.on<MSG_REQUEST_MAIL_DATA>(sendMails);
    registry.on<MSG_REQUEST_MAIL_MAXINDEX>(sendNewestId);
    // TODO: reading, collecting and deleting
}

}  // namespace localserver
