#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "localserver/Options.h"
#include "localserver/Site.h"
#include "localserver/link/Mischief.h"
#include "net/protocol/Message.h"

namespace localserver {

class Game;

/// Stands in for the publisher's web site and its middle, login and game servers, on free loopback ports.
/// It keeps a player in memory for each account that logs in: the first account gets the player of the
/// options, any other starts as a new player. Every member function may be called from any thread.
class LocalServer {
public:
    /// Null when no port can be opened.
    static std::unique_ptr<LocalServer> start(Options options);
    ~LocalServer();

    /// Where the middle-server address list is fetched.
    std::string addressListUrl() const;
    /// The address of any other path of the site, such as "/patches/1.zip".
    std::string urlOf(std::string_view path) const;

    /// Returns when everything written to `clientSocket` has been answered and the answers lie in that
    /// socket, ready to be read. The client lives in this process; -1 stands for no connection.
    void settle(int clientSocket);

    /// Stands in for the store's word to the game server that an order has been paid for.
    void confirmPayment(const std::string& orderId);

    // What the server has seen

    /// The requests with this id, oldest first, deciphered.
    std::vector<MessageBytes> requests(MsgId id) const;
    /// The ids of all requests, oldest first.
    std::vector<MsgId> requestIds() const;
    std::size_t count(MsgId id) const { return requests(id).size(); }
    template <WireMessage Request>
    std::optional<Request> last() const {
        const auto all = requests(Request::kId);
        return all.empty() ? std::nullopt : std::optional(decode<Request>(all.back()));
    }
    std::vector<WebRequest> webRequests() const;
    void forgetRequests();
    /// Hands every message sent from now on, answers and pushes alike, to `watcher` as it goes out; an
    /// empty one stops the watch. It runs with the server's lock held, so it must not call the server.
    void watchSent(std::function<void(MessageView)> watcher);

    // Changing its state

    /// Reads or edits the player of the account that logged in last, or before any login the first
    /// account's ("localserver/game/Game.h"). What the rules push goes to the client.
    void withGame(const std::function<void(Game&)>& action);
    /// Changes what the web site and the middle server answer.
    void withSite(const std::function<void(Site&)>& action);

    // Making it misbehave. Each call affects the next message with that id, once; calls add up.

    /// Answers with a body of zeros, which is how nearly every answer says no. The request has no effect.
    void refuse(MsgId request);
    /// The request gets no answer and has no effect.
    void swallow(MsgId request);
    /// From now on, the first request of each id gets no answer and has no effect, as from a server that has
    /// stopped listening but keeps the link up. Later ones are handled as usual.
    void swallowFirstOfEach();
    /// Handles the request that much later, by the host's clock. Later requests overtake it.
    void delay(MsgId request, int milliseconds);
    /// From now on leaves each of the player's requests to chance as `how` says; nothing to behave again.
    void beUnreliable(std::optional<Unreliability> how);
    /// Answers with these bytes. The request has no effect.
    void answerWith(MsgId request, MessageBytes answer);
    /// Edits an answer or a push on its way out. The length field is the editor's to keep right.
    void alterBytes(MsgId answer, std::function<void(MessageBytes&)> edit);
    template <WireMessage Answer>
    void alter(std::function<void(Answer&)> edit) {
        alterBytes(Answer::kId, [edit = std::move(edit)](MessageBytes& bytes) {
            auto answer = decode<Answer>(bytes);
            edit(answer);
            bytes = encode(answer);
        });
    }

    /// Sends only the first half of an answer or a push, then closes its connection: the link is lost in
    /// the middle of a message, after the server has done what the request asked.
    void cutOff(MsgId answer);

    /// Sends to the client on the game server's connection, if there is one.
    void pushBytes(MessageBytes message);
    template <WireMessage Answer>
    void push(const Answer& answer) {
        pushBytes(encode(answer));
    }
    /// Closes every connection.
    void dropLink();

private:
    struct Parts;

    explicit LocalServer(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> m_parts;
};

}  // namespace localserver
