#pragma once

#include <gtest/gtest.h>

#include "Encrypt/Sol.h"
#include "localserver/LocalServer.h"
#include "localserver/game/Rules.h"
#include "net/protocol/LoginRecords.h"
#include "net/tcp/CNetClient.h"

/// A stepped local server and a bare connection to it: for testing the server's rules without the game.
class BareClient : public testing::Test {
protected:
    /// Starts the server and logs in; `answers` then holds the login data.
    void logIn(localserver::PlayerKind player = localserver::PlayerKind::Veteran);
    void start(localserver::PlayerKind player = localserver::PlayerKind::Veteran);
    /// The first two hops: returns what the game server must be told, with the connection to it open.
    MSG_REQUEST_ENTER_GAME reachGameServer();
    std::string fetch(const std::string& url) const;

    /// Sends a request, and replaces `answers` by all that the server sends in return.
    template <WireMessage Request>
    void ask(const Request& request) {
        write(encode(request));
        collect();
    }
    void write(MessageBytes request);
    void collect();
    void letPass(int64_t seconds) {
        nowMs += seconds * 1000;
        collect();
    }

    /// Runs an action on the server's game and collects what it pushes.
    void onServer(const std::function<void(localserver::Game&)>& action) {
        server->withGame(action);
        collect();
    }

    std::vector<MsgId> answerIds() const;
    template <WireMessage Answer>
    std::vector<Answer> all() const {
        std::vector<Answer> found;
        for (const MessageBytes& bytes : answers) {
            if (headOf(bytes).id == Answer::kId) found.push_back(decode<Answer>(bytes));
        }
        return found;
    }
    /// The one answer of that kind.
    template <WireMessage Answer>
    Answer the() const {
        const auto found = all<Answer>();
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? Answer{} : found.back();
    }
    /// The last value pushed for an attribute.
    std::optional<int32_t> pushed(PlayerAttribute kind) const;

    int64_t nowMs = 1'700'000'000'000;
    std::vector<std::string> trace;
    std::unique_ptr<localserver::LocalServer> server;
    std::unique_ptr<INetClient> link = CNetClient::CreateNew();
    std::vector<MessageBytes> answers;

private:
    void connect(int port);
};
