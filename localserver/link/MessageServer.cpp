/*
 * Runs three servers from one polling step, `serve`, which accepts links, handles delayed requests
 * that are due, reads new ones, and then writes and clears up. A request passes through `receive`,
 * where a test's orders or chance may hold it back, to `handle`, which acts by the link's role or
 * gives it to the current account's game. What the servers send, pushed messages included, leaves
 * through `reply`, where edits and cuts apply. Links are closed along the way but erased only in
 * `removeClosedConnections`, since `m_playerConnection` and `m_delayed` point at them.
 */
#include "localserver/link/MessageServer.h"

#include <poll.h>

#include <algorithm>
#include <array>
#include <utility>

namespace localserver {
namespace {

/// Reports that the server never answers.
bool isAnswered(MsgId request) {
    using enum MsgId;
    // An id that is missing here counts as answered, so chance may swallow it.
    constexpr std::array kUnanswered{RequestActive,        RequestGuideFinished, RequestFriendAgree,
                                     RequestFriendReject,  RequestFriendDel,     RequestHeroAttack,
                                     RequestDelRecDungeon, RequestRoundCheck,    RequestMailDelete,
                                     RequestMailRead,      RequestFirstInstall,  RequestDailyRunInfo};
    return std::ranges::find(kUnanswered, request) == kUnanswered.end();
}

}  // namespace

MessageServer::MessageServer(const Options& options, const Site& site, std::string siteUrl)
    : m_options(options), m_site(site), m_siteUrl(std::move(siteUrl)) {
    // A listener that found no port stays in the map as an empty socket, which `isListening`
    // reports.
    for (Role role : {Role::Middle, Role::Login, Role::Game}) m_listeners[role] = Socket::listenOnFreePort();
    m_current = &addAccount(options.player);
}

MessageServer::Account& MessageServer::addAccount(PlayerKind kind) {
    // The sender and the game hold references into the account, so accounts live in a list, whose
    // elements keep their address as it grows. The kind of player must be set before the game is
    // built from the options.
    Account& account = m_accounts.emplace_back(Account{.options = m_options});
    account.options.player = kind;
    // Only the player that is logged in hears what happens to it.
    const auto sender = [this, &account](MessageBytes message) {
        if (m_current == &account) push(std::move(message));
    };
    // The last argument is the account's position: 0 for the first, 1 for the next.
    account.game = std::make_unique<Game>(account.options, sender, m_accounts.size() - 1);
    return account;
}

MessageServer::Account& MessageServer::accountOf(const MSG_REQUEST_DEVICE_LOGIN& request) {
    // With logins "a", "b" and "a" again, the first takes over the account made at the start, the
    // second adds one with a new player, and the third finds the first by its name.
    const std::string name = request.accountUid.empty() ? request.loginId.str() : request.accountUid.str();
    const auto known = std::ranges::find(m_accounts, name, &Account::name);
    if (known != m_accounts.end()) return *known;
    Account& first = m_accounts.front();
    Account& account = first.name.empty() ? first : addAccount(PlayerKind::New);
    account.name = name;
    return account;
}

MessageServer::Account* MessageServer::accountWithUser(int64_t userId) {
    const auto found = std::ranges::find_if(
        m_accounts, [userId](const Account& account) { return account.game->player.base.userId == userId; });
    return found == m_accounts.end() ? nullptr : &*found;
}

bool MessageServer::isListening() const {
    return std::ranges::all_of(m_listeners,
                               [](const auto& entry) { return static_cast<bool>(entry.second); });
}

// The site is consulted at each call, so a server marked as down is advertised at the refusing
// port from the next call on. Its real listener stays open meanwhile.
Ports MessageServer::advertisedPorts() const {
    const auto portOf = [this](Role role, bool down) {
        return localPortOf((down ? m_deadEnd : m_listeners.at(role)).descriptor());
    };
    return {.middle = portOf(Role::Middle, m_site.middleServerDown),
            .login = portOf(Role::Login, m_site.loginServerDown),
            .game = portOf(Role::Game, m_site.gameServerDown)};
}

void MessageServer::serve() {
    // Time runs for every account, also for those not logged in, whose messages the sender drops.
    for (Account& account : m_accounts) account.game->keepTime();
    acceptConnections();
    handleDueRequests();
    for (Connection& connection : m_connections) {
        connection.receive();
        while (const auto request = connection.nextRequest()) receive(connection, *request);
    }
    for (Connection& connection : m_connections) connection.flush();
    removeClosedConnections();
}

std::vector<pollfd> MessageServer::watchList() const {
    std::vector<pollfd> watched;
    for (const auto& [role, listener] : m_listeners) watched.push_back({listener.descriptor(), POLLIN});
    for (const Connection& connection : m_connections) watched.push_back({connection.descriptor(), POLLIN});
    return watched;
}

// On loopback an acknowledged byte lies in the peer's receive queue. So the requests are all in once the
// client has nothing unacknowledged, which must be asked before reading, and likewise the answers afterwards.
bool MessageServer::serveClient(int clientSocket) {
    const bool requestsArrived = isDelivered(clientSocket);
    serve();

    // The ports match crosswise: if the client's socket goes from port 40001 to 40000, the
    // listener has 40000 as its local port and the accepted connection has 40001 as its peer port.
    const uint16_t serverPort = peerPortOf(clientSocket);
    const bool isOurs = std::ranges::any_of(m_listeners, [serverPort](const auto& entry) {
        return localPortOf(entry.second.descriptor()) == serverPort;
    });
    // A socket that leads to some other server has no traffic to wait for here.
    if (!isOurs) return true;

    const auto connection =
        std::ranges::find(m_connections, localPortOf(clientSocket), &Connection::peerPort);
    // The server has no link to this client, for instance after a cut, so all that can still
    // arrive is the news of the closure.
    if (connection == m_connections.end()) return hasSeenClosure(clientSocket);

    // Without this the client's kernel may hold back its acknowledgement, and the answers would
    // look undelivered in the check below.
    acknowledgeNow(clientSocket);
    return requestsArrived && !connection->hasUnsent() && isDelivered(connection->descriptor());
}

void MessageServer::push(MessageBytes message) {
    if (m_playerConnection) reply(*m_playerConnection, std::move(message));
}

void MessageServer::dropConnections() {
    // Links still waiting at the listeners are taken in first, so that they are dropped as well
    // and not served later.
    acceptConnections();
    for (Connection& connection : m_connections) {
        connection.flush();
        connection.close();
    }
    removeClosedConnections();
}

void MessageServer::acceptConnections() {
    for (const auto& [role, listener] : m_listeners) {
        while (Socket socket = listener.accept()) m_connections.emplace_back(std::move(socket), role);
    }
}

void MessageServer::receive(Connection& connection, const MessageBytes& request) {
    const MsgId id = headOf(request).id;
    trace("> ", id);
    // Recorded before any mischief, so that swallowed and delayed requests show up too.
    m_requests.push_back(request);

    auto order = m_mischief.requests.take(id);
    // `ignoresFirst` is asked even when there is an order, so the id counts as heard: if its first
    // request is delayed by order, its second is not swallowed as a first. A swallow has no branch
    // below, as nothing is to be done.
    if (m_mischief.ignoresFirst(id) && !order) order = Mischief::Swallow{};
    if (!order) {
        if (!leaveToChance(connection, request)) handle(connection, request);
    } else if (const auto* delay = std::get_if<Mischief::Delay>(&*order)) {
        // `keepsOrder` stays false here, so later requests on the link may overtake one that was
        // delayed by order.
        m_delayed.push_back({m_options.nowMs() + delay->milliseconds, &connection, request});
    } else if (const auto* canned = std::get_if<Mischief::AnswerWith>(&*order)) {
        reply(connection, canned->answer);
    }
}

bool MessageServer::leaveToChance(Connection& connection, const MessageBytes& request) {
    // Login traffic is spared, because a link becomes the player's only once `enterGame` has let
    // it in.
    if (&connection != m_playerConnection) return false;
    const std::optional<int64_t> behind = dueBehind(connection);
    const auto wait = [&](int64_t dueMs, bool cut) {
        // Never due before the last one waiting: if that is due at 1000 and this one drew 900, it
        // becomes 1000.
        m_delayed.push_back({std::max(dueMs, behind.value_or(0)), &connection, request, true, cut});
    };
    switch (m_mischief.fateOf(isAnswered(headOf(request).id))) {
        case Mischief::Fate::Swallow: return true;
        case Mischief::Fate::Delay: wait(m_options.nowMs() + m_mischief.delayMs(), false); return true;
        case Mischief::Fate::Cut:
            if (behind) {
                // A cut closes the link, so it must wait until the requests ahead have been
                // handled.
                wait(*behind, true);
            } else {
                handleMaybeCut(connection, request, true);
            }
            return true;
        case Mischief::Fate::Usual:
            if (!behind) return false;
            // Even a request that chance leaves alone has to queue up behind a delayed one.
            wait(*behind, false);
            return true;
    }
    return false;
}

std::optional<int64_t> MessageServer::dueBehind(const Connection& connection) const {
    std::optional<int64_t> due;
    for (const DelayedRequest& delayed : m_delayed) {
        if (delayed.keepsOrder && delayed.connection == &connection)
            due = std::max(due.value_or(0), delayed.dueMs);
    }
    return due;
}

// Nothing called from here may add to or remove from `m_delayed`, which is being walked.
void MessageServer::handleDueRequests() {
    // In the order they came: a link's requests delayed by chance are due in their order.
    m_delayed.remove_if([this](const DelayedRequest& delayed) {
        if (delayed.dueMs > m_options.nowMs()) return false;
        handleMaybeCut(*delayed.connection, delayed.request, delayed.cut);
        return true;
    });
}

void MessageServer::handleMaybeCut(Connection& connection, MessageView request, bool cut) {
    // Passed through a member because the answer may come from the game by way of `push`. The
    // first reply takes the flag, so any further ones find it cleared.
    m_cutsNextReply = cut;
    handle(connection, request);
    // A request that nothing answers still loses its link.
    if (std::exchange(m_cutsNextReply, false)) connection.close();
}

void MessageServer::handle(Connection& connection, MessageView request) {
    const MsgId id = headOf(request).id;
    if (connection.role() == Role::Middle && id == MsgId::RequestMidLoginQz) {
        reply(connection,
              encode(answerMiddleLogin(decode<MSG_REQUEST_MID_LOGIN_QZ>(request), m_site, m_siteUrl)));
    } else if (connection.role() == Role::Login && id == MsgId::RequestDeviceLogin) {
        // This only looks up or creates the account; `m_current` changes later, in `enterGame`. A
        // request that fits none of these branches gets no answer.
        const Game& game = *accountOf(decode<MSG_REQUEST_DEVICE_LOGIN>(request)).game;
        reply(connection, encode(answerDeviceLogin(game.player.base.userId, advertisedPorts().game)));
    } else if (connection.role() == Role::Game && id == MsgId::RequestEnterGame) {
        enterGame(connection, decode<MSG_REQUEST_ENTER_GAME>(request));
    } else if (&connection == m_playerConnection) {
        m_current->game->handle(request);
    }
}

void MessageServer::enterGame(Connection& connection, const MSG_REQUEST_ENTER_GAME& request) {
    Account* const account = accountWithUser(request.userId);
    // The account was found by this user id, so what `mayEnter` adds is the check of stamp, byte
    // and ticket. A refusal leaves the present player's link alone.
    if (!account || !mayEnter(request, account->game->player.base.userId)) {
        reply(connection, encode(MSG_RESP_ENTER_GAME_ERROR{}));
        return;
    }
    // One player plays at a time, so a second login throws out the first.
    if (m_playerConnection && m_playerConnection != &connection) m_playerConnection->close();
    // Both must be set before `logIn`: the sender drops messages of any account but the current
    // one, and `push` needs the link.
    m_playerConnection = &connection;
    m_current = account;
    m_current->game->logIn();
}

void MessageServer::reply(Connection& connection, MessageBytes message) {
    // The edit comes first, so the trace, the watcher and the cut-off below all see the edited
    // message and its id, which may have changed.
    if (const auto edit = m_mischief.answers.take(headOf(message).id)) (*edit)(message);
    trace("< ", headOf(message).id);
    if (m_sentWatcher) m_sentWatcher(message);
    const bool cut = std::exchange(m_cutsNextReply, false);
    // `take` runs first, so an ordered cut-off is used up even if chance cuts this reply as well.
    if (!m_mischief.cutOffs.take(headOf(message).id) && !cut) return connection.queue(message);

    // Of 21 bytes 10 go out, behind whatever was queued before. The flush must precede the close
    // for them to leave at all.
    connection.queue(MessageView(message).first(message.size() / 2));
    connection.flush();
    connection.close();
}

void MessageServer::removeClosedConnections() {
    // The pointers go before the connections, since both checks read the connection that they
    // point at.
    if (m_playerConnection && !m_playerConnection->isOpen()) m_playerConnection = nullptr;
    m_delayed.remove_if([](const DelayedRequest& delayed) { return !delayed.connection->isOpen(); });
    m_connections.remove_if([](const Connection& connection) { return !connection.isOpen(); });
}

void MessageServer::trace(const char* direction, MsgId id) const {
    if (m_options.trace) m_options.trace(direction + std::to_string(static_cast<unsigned>(id)));
}

}  // namespace localserver
