#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "localserver/Options.h"
#include "localserver/Site.h"
#include "localserver/game/Game.h"
#include "localserver/link/Connection.h"
#include "localserver/link/LoginChain.h"
#include "localserver/link/Mischief.h"

struct pollfd;

namespace localserver {

/// The middle, login and game servers: three ports and their connections. It never blocks and takes no lock.
class MessageServer {
public:
    MessageServer(const Options& options, const Site& site, std::string siteUrl);

    bool isListening() const;
    Ports advertisedPorts() const;

    /// Accepts, reads, answers and writes whatever can be right now.
    void serve();
    /// What to wait for before `serve` has more to do, apart from time.
    std::vector<pollfd> watchList() const;
    /// Serves, and tells whether all traffic of the client's socket has arrived, in both directions.
    bool serveClient(int clientSocket);

    /// Sends to the player, if logged in.
    void push(MessageBytes message);
    void dropConnections();
    void watchSent(std::function<void(MessageView)> watcher) { m_sentWatcher = std::move(watcher); }

    /// The player of the account that logged in last, or else of the first account.
    Game& game() { return *m_current->game; }
    Mischief& mischief() { return m_mischief; }
    /// Every request received, deciphered.
    std::vector<MessageBytes>& requests() { return m_requests; }

private:
    /// A player of its own for each account. The first is made at the start, so that a test can change it
    /// before the login, and belongs to the first account that logs in; any other starts as a new player.
    struct Account {
        std::string name;  ///< empty until an account logs in as it
        Options options;   ///< the game keeps a reference
        std::unique_ptr<Game> game;
    };

    Account& addAccount(PlayerKind kind);
    /// The platform's account, or for a device login its id.
    Account& accountOf(const MSG_REQUEST_DEVICE_LOGIN& request);
    Account* accountWithUser(int64_t userId);

    struct DelayedRequest {
        int64_t dueMs;
        Connection* connection;
        MessageBytes request;
        /// Delayed by chance: the requests after it on its link wait behind it.
        bool keepsOrder = false;
        /// Its answer goes out half-way, with the link.
        bool cut = false;
    };

    void acceptConnections();
    void receive(Connection& connection, const MessageBytes& request);
    /// Leaves the request to chance where the server is unreliable; true when chance took it.
    bool leaveToChance(Connection& connection, const MessageBytes& request);
    /// When the last request delayed by chance on this link is due, if one is waiting.
    std::optional<int64_t> dueBehind(const Connection& connection) const;
    void handleMaybeCut(Connection& connection, MessageView request, bool cut);
    void handleDueRequests();
    void handle(Connection& connection, MessageView request);
    void enterGame(Connection& connection, const MSG_REQUEST_ENTER_GAME& request);
    void reply(Connection& connection, MessageBytes message);
    void removeClosedConnections();
    void trace(const char* direction, MsgId id) const;

    const Options& m_options;
    const Site& m_site;
    std::string m_siteUrl;

    std::map<Role, Socket> m_listeners;
    Socket m_deadEnd = Socket::reservePort();
    std::list<Connection> m_connections;
    Connection* m_playerConnection = nullptr;

    Mischief m_mischief;
    bool m_cutsNextReply = false;
    std::function<void(MessageView)> m_sentWatcher;
    std::list<DelayedRequest> m_delayed;
    std::vector<MessageBytes> m_requests;

    std::list<Account> m_accounts;
    Account* m_current = nullptr;
};

}  // namespace localserver
