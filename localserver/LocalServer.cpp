/*
 * Runs a web server and a message server inside the test's process, both drawing on one Site, and
 * lets the test inspect what arrived or arrange faults ahead of time. Web requests come in through
 * `Parts::answer`; messages are handled by `serveUntil` on a thread of its own, or by `settle` on
 * the caller's. Members that touch recorded requests, the game, the site or the arranged faults
 * hold the one mutex in Parts while they do so.
 */
#include "localserver/LocalServer.h"

#include <poll.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "localserver/families/PaymentFamily.h"
#include "localserver/link/MessageServer.h"
#include "localserver/web/Documents.h"
#include "localserver/web/WebServer.h"

namespace localserver {
namespace {

using namespace std::chrono_literals;

/// How often the server's thread looks at the clock and at pushes when no request comes.
constexpr int kIdleWaitMs = 20;
/// Only a client that has stopped reading can keep `settle` waiting this long.
constexpr auto kSettleLimit = 2s;

// Fills in a missing clock, so the code behind it can call `nowMs` without testing it. Dividing by
// 1ms gives a plain count: 1.5 s becomes 1500.
Options withClock(Options options) {
    if (!options.nowMs)
        options.nowMs = [] { return std::chrono::system_clock::now().time_since_epoch() / 1ms; };
    return options;
}

// An answer's id is normally the request's plus one, as 10502 answers 10501. The cases listed are
// the exceptions, and two of them share one answer.
MsgId answerTo(MsgId request) {
    switch (request) {
        case MsgId::RequestMysteryShopRefresh: return MsgId::RespMysteryShopInfo;
        case MsgId::RequestEnterWorldBoss:
        case MsgId::RequestKeepDungeon: return MsgId::RespEnterDungeon;
        case MsgId::RequestUpdateCutPeachResult: return MsgId::RespUpdateCutPeachResult;
        default: return static_cast<MsgId>(static_cast<uint16_t>(request) + 1);
    }
}

}  // namespace

/// One mutex guards everything that the host's, the web server's and the message thread share.
struct LocalServer::Parts {
    explicit Parts(Options given) : options(withClock(std::move(given))) {}

    // Stops the web server before any member is destroyed. `messages` is declared after `web` and
    // so goes first, while `answer` still reads it.
    ~Parts() { web.stop(); }

    WebAnswer answer(const WebRequest& request) {
        const std::lock_guard lock(mutex);
        // Recorded before the path is looked up, so requests for failing or unknown paths are
        // listed too.
        webRequests.push_back(request);
        return documentAt(request.path, site, web.url(), messages.advertisedPorts());
    }

    void serveUntil(std::stop_token stop) {
        while (!stop.stop_requested()) {
            std::unique_lock lock(mutex);
            messages.serve();
            std::vector<pollfd> watched = messages.watchList();
            // The lock is released before the wait, or other threads would be shut out for up to
            // 20 ms in each round. The result of `poll` is not read, because `serve` runs again
            // either way; the wait's length also bounds how late a stop request is noticed.
            lock.unlock();
            poll(watched.data(), watched.size(), kIdleWaitMs);
        }
    }

    std::recursive_mutex mutex;  // a test's callback may call the server again
    const Options options;
    Site site;
    std::vector<WebRequest> webRequests;
    WebServer web;
    // Built from `options`, `site` and `web`, so it has to be declared after them.
    MessageServer messages{options, site, web.url()};
    // Declared last so that it is destroyed first: its destructor requests a stop and joins while
    // everything `serveUntil` uses still exists.
    std::jthread thread;
};

std::unique_ptr<LocalServer> LocalServer::start(Options options) {
    auto parts = std::make_unique<Parts>(std::move(options));
    // The Parts stay at one heap address when the unique_ptr moves into the LocalServer, so the
    // callbacks can keep this pointer.
    Parts* const shared = parts.get();
    if (!parts->messages.isListening()) return nullptr;
    if (!parts->web.start([shared](const WebRequest& request) { return shared->answer(request); }))
        return nullptr;
    // The thread starts last, once both servers are known to be up; an earlier return just
    // destroys the Parts.
    if (!parts->options.stepped) {
        parts->thread = std::jthread([shared](std::stop_token stop) { shared->serveUntil(stop); });
    }
    return std::unique_ptr<LocalServer>(new LocalServer(std::move(parts)));
}

LocalServer::LocalServer(std::unique_ptr<Parts> parts) : m_parts(std::move(parts)) {}

// Defined here because Parts is an incomplete type in the header, where its unique_ptr could not
// be destroyed.
LocalServer::~LocalServer() = default;

std::string LocalServer::addressListUrl() const {
    return urlOf(kAddressListPath);
}

std::string LocalServer::urlOf(std::string_view path) const {
    // No separator is added, so `path` must bring its own leading slash.
    return m_parts->web.url().append(path);
}

void LocalServer::settle(int clientSocket) {
    // Held through the whole loop, which keeps the server's own thread from serving the same
    // connections meanwhile.
    const std::lock_guard lock(m_parts->mutex);
    const auto deadline = std::chrono::steady_clock::now() + kSettleLimit;
    // Serves at least once, then repeats until the client has everything or two seconds are over.
    // The limit uses the steady clock, so a test's own `nowMs` cannot stretch or shorten it.
    while (!m_parts->messages.serveClient(clientSocket) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::yield();
    }
}

std::vector<MessageBytes> LocalServer::requests(MsgId id) const {
    const std::lock_guard lock(m_parts->mutex);
    std::vector<MessageBytes> matching;
    for (const MessageBytes& request : m_parts->messages.requests()) {
        // Copies, so the caller's list survives `forgetRequests` and requests that arrive later.
        if (headOf(request).id == id) matching.push_back(request);
    }
    return matching;
}

std::vector<MsgId> LocalServer::requestIds() const {
    const std::lock_guard lock(m_parts->mutex);
    std::vector<MsgId> ids;
    for (const MessageBytes& request : m_parts->messages.requests()) ids.push_back(MsgId{headOf(request).id});
    return ids;
}

std::vector<WebRequest> LocalServer::webRequests() const {
    const std::lock_guard lock(m_parts->mutex);
    return m_parts->webRequests;
}

void LocalServer::forgetRequests() {
    const std::lock_guard lock(m_parts->mutex);
    m_parts->messages.requests().clear();
    m_parts->webRequests.clear();
}

void LocalServer::watchSent(std::function<void(MessageView)> watcher) {
    const std::lock_guard lock(m_parts->mutex);
    m_parts->messages.watchSent(std::move(watcher));
}

void LocalServer::withGame(const std::function<void(Game&)>& action) {
    const std::lock_guard lock(m_parts->mutex);
    // The reference is for use inside `action` only: once the lock is gone, the server's thread
    // may change the game.
    action(m_parts->messages.game());
}

void LocalServer::confirmPayment(const std::string& orderId) {
    // Acts on the player that `withGame` hands out, so the order should belong to the account that
    // logged in last.
    withGame([&](Game& game) { completePurchase(game, orderId); });
}

void LocalServer::withSite(const std::function<void(Site&)>& action) {
    const std::lock_guard lock(m_parts->mutex);
    action(m_parts->site);
}

void LocalServer::refuse(MsgId request) {
    // The client reads the missing body as zeros.
    MessageRecord<MsgId::None> bareAnswer;
    // The record has a head and no body, so the id is all that ties it to the request.
    bareAnswer.head.id = answerTo(request);
    answerWith(request, encode(bareAnswer));
}

void LocalServer::swallow(MsgId request) {
    const std::lock_guard lock(m_parts->mutex);
    m_parts->messages.mischief().requests.add(request, Mischief::Swallow{});
}

void LocalServer::swallowFirstOfEach() {
    const std::lock_guard lock(m_parts->mutex);
    m_parts->messages.mischief().swallowFirstOfEach();
}

void LocalServer::delay(MsgId request, int milliseconds) {
    const std::lock_guard lock(m_parts->mutex);
    m_parts->messages.mischief().requests.add(request, Mischief::Delay{milliseconds});
}

void LocalServer::beUnreliable(std::optional<Unreliability> how) {
    const std::lock_guard lock(m_parts->mutex);
    m_parts->messages.mischief().beUnreliable(how);
}

void LocalServer::answerWith(MsgId request, MessageBytes answer) {
    const std::lock_guard lock(m_parts->mutex);
    m_parts->messages.mischief().requests.add(request, Mischief::AnswerWith{std::move(answer)});
}

void LocalServer::alterBytes(MsgId answer, std::function<void(MessageBytes&)> edit) {
    const std::lock_guard lock(m_parts->mutex);
    // Filed under the id of the outgoing message, unlike the faults in `requests`: to edit the
    // answer to 10501, pass 10502.
    m_parts->messages.mischief().answers.add(answer, std::move(edit));
}

void LocalServer::cutOff(MsgId answer) {
    const std::lock_guard lock(m_parts->mutex);
    // Also filed by the outgoing id, and apart from the edits, so one message can have both
    // arranged.
    m_parts->messages.mischief().cutOffs.add(answer, Mischief::CutOff{});
}

void LocalServer::pushBytes(MessageBytes message) {
    const std::lock_guard lock(m_parts->mutex);
    m_parts->messages.push(std::move(message));
}

void LocalServer::dropLink() {
    const std::lock_guard lock(m_parts->mutex);
    m_parts->messages.dropConnections();
}

}  // namespace localserver
