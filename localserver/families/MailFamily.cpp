// The mail box.

#include "localserver/families/MailFamily.h"

#include "data/tables/rows/Attachments.h"
#include "localserver/game/Rules.h"
#include "net/protocol/MailRecords.h"

namespace localserver {
namespace {

// The whole box goes out on each request. The map is keyed by id, so the mails leave in the order
// they were delivered, the oldest first.
void sendMails(Game& game) {
    game.sendList<MSG_RESP_MAIL_DATA>(game.state<Mails>().byId,
                                      [](const auto& entry) { return entry.second; });
}

// This is the last id given out, not the number of mails: deleting a mail does not lower it.
void sendNewestId(Game& game) {
    game.send(MSG_RESP_MAIL_MAXINDEX{{}, game.state<Mails>().newestId});
}

// The pointer leads into the map, so it holds until that mail is erased. An unknown id gives null,
// which callers must check.
MSG_MAIL_DB* findMail(Game& game, int64_t id) {
    auto& mails = game.state<Mails>().byId;
    const auto found = mails.find(id);
    return found == mails.end() ? nullptr : &found->second;
}

void markRead(Game& game, const MSG_REQUEST_MAIL_READ& request) {
    MSG_MAIL_DB* mail = findMail(game, request.mailId);
    // Only a new mail becomes read. Setting a collected one back to read would let its attachments
    // be handed over a second time.
    if (mail && mail->state == MailState::New) mail->state = MailState::Read;
}

void handOverAttachments(Game& game, const MSG_REQUEST_MAIL_RECEIVE& request) {
    MSG_MAIL_DB* mail = findMail(game, request.mailId);
    // An unknown id and a mail already collected get the same default answer, and nothing is
    // granted.
    if (!mail || mail->state == MailState::Collected) return game.send(MSG_RESP_MAIL_RECEIVE{});
    mail->state = MailState::Collected;
    grantAll(game, parseAttachments(mail->attachments.view()));
    game.send(MSG_RESP_MAIL_RECEIVE{{}, MailReceipt::Received});
}

void deleteMail(Game& game, const MSG_REQUEST_MAIL_DELETE& request) {
    // Erasing an unknown id does nothing. Attachments not yet collected go with the mail, and no
    // answer is sent.
    game.state<Mails>().byId.erase(int64_t{request.mailId});
}

// Each mail is delivered at the current time and then moved back through the reference deliverMail
// returns: two days, five hours, half an hour. Delivering the oldest first keeps ids and send
// times in the same order.
void seedVeteransMails(Game& game) {
    constexpr uint32_t kHour = 3600;
    MSG_MAIL_DB& news = deliverMail(game, "The tower has grown", "New floors await the brave.");
    news.sendTime -= 2 * kSecondsPerDay;
    news.state = MailState::Read;
    deliverMail(
        game, "Sorry for the wait",
        "The server took a nap.\\nPlease accept these gifts.\\n\\nThis morning nobody could log in\\n"
        "for an hour. All works again, and\\nwhat you won before the break is safe.\\n\\nThank you for "
        "waiting!\\nThe Pandemora team",
        "1,20000,0#2,50,0#4,2,10015#3,1,27")
        .sendTime -= 5 * kHour;
    deliverMail(game, "Your daily gold", "Spend it wisely.", "1,5000,0").sendTime -= kHour / 2;
}

void seedMails(Game& game) {
    if (game.isVeteran()) seedVeteransMails(game);
    // The welcome comes last, so it has the highest id and the latest time in a veteran's box too.
    deliverMail(game, "Welcome to Pandemora", "Gather your heroes and take aim.\\nGood luck out there!");
}

}  // namespace

MSG_MAIL_DB& deliverMail(Game& game, std::string_view title, std::string_view text,
                         std::string_view attachments) {
    Mails& mails = game.state<Mails>();
    // Counting up first makes the first id 1 and leaves 0 for a box that never had a mail. The
    // counter never goes down, so the id of a deleted mail is not used again.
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
    registry.on<MSG_REQUEST_MAIL_READ>(markRead);
    registry.on<MSG_REQUEST_MAIL_RECEIVE>(handOverAttachments);
    registry.on<MSG_REQUEST_MAIL_DELETE>(deleteMail);
}

}  // namespace localserver
