/*
 * Walks the client's login against a stepped local server and gathers the replies as raw messages.
 * The way to the game server takes three connections on one link, and each port comes from text or
 * an answer fetched just before it, so `start` has to run first and the steps cannot be reordered.
 * `write` only sends; `collect` lets the server catch up and then replaces `answers`, so an answer
 * must be read before the next request.
 */
#include "tests/localserver/BareClient.h"

#include <curl/curl.h>

#include "data/tables/rows/Cells.h"

namespace {

// Reads the number right behind the label's first occurrence, or 0 when the label is absent. The
// label must therefore reach up to the first digit, opening quote included.
int numberAfter(std::string_view text, std::string_view label) {
    const std::size_t at = text.find(label);
    return at == std::string_view::npos ? 0 : static_cast<int>(leadingNumber(text.substr(at + label.size())));
}

// curl treats a return value other than the byte count as a failed write and aborts the transfer.
std::size_t appendTo(char* bytes, std::size_t, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

}  // namespace

void BareClient::logIn(localserver::PlayerKind player) {
    start(player);
    ask(reachGameServer());
}

void BareClient::start(localserver::PlayerKind player) {
    server =
        localserver::LocalServer::start({.player = player,
                                         .contentDir = "content",
                                         .nowMs = [this] { return nowMs; },
                                         .trace = [this](std::string_view line) { trace.emplace_back(line); },
                                         .stepped = true});
}

MSG_REQUEST_ENTER_GAME BareClient::reachGameServer() {
    connect(numberAfter(fetch(server->addressListUrl()), "Port=\""));
    ask(MSG_REQUEST_MID_LOGIN_QZ{});
    connect(numberAfter(fetch(the<MSG_RESP_MID_LOGIN_QZ>().gameInfoUrlList[0].str()), "<PORT>"));
    ask(MSG_REQUEST_DEVICE_LOGIN{});
    const auto pass = the<MSG_RESP_DEVICE_LOGIN>();
    connect(pass.port);
    return {{}, pass.userId, pass.stamp, pass.loginByte, pass.ticket};
}

std::string BareClient::fetch(const std::string& url) const {
    std::string body;
    const std::unique_ptr<CURL, void (*)(CURL*)> transfer(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(transfer.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer.get(), CURLOPT_NOPROXY, "*");
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, appendTo);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &body);
    curl_easy_perform(transfer.get());
    return body;
}

void BareClient::write(MessageBytes request) {
    // The head stays plain; only the bytes behind it are enciphered, in this function's own copy.
    if (isEnciphered(headOf(request).id)) encipherBuffer(std::span(request).subspan(sizeof(MSG_HEAD)));
    link->SendMsg(request);
}

void BareClient::collect() {
    // Settling comes first, because the loop below stops as soon as no message is waiting.
    server->settle(link->descriptor());
    answers.clear();
    while (const auto answer = link->PickMsg())
        answers.emplace_back(answer->bytes().begin(), answer->bytes().end());
}

std::vector<MsgId> BareClient::answerIds() const {
    std::vector<MsgId> ids;
    for (const MessageBytes& bytes : answers) ids.push_back(MsgId{headOf(bytes).id});
    return ids;
}

std::optional<int32_t> BareClient::pushed(PlayerAttribute kind) const {
    std::optional<int32_t> value;
    // Later pushes overwrite earlier ones; with no push of this kind the result stays empty.
    for (const auto& push : all<MSG_RESP_PLAYER_DATA_HERO_BASE>()) {
        if (push.kind == kind) value = int32_t{push.value};
    }
    return value;
}

void BareClient::connect(int port) {
    link->SetHost("127.0.0.1", static_cast<uint16_t>(port));
    EXPECT_TRUE(link->Connect());
}
