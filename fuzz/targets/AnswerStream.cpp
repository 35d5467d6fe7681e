// Bytes from the game server's end of the connection, on the home page, as TCP could cut them: the first
// two bytes of an input give the size of each piece, from 1 to 4096, and the rest is the stream. The pump
// runs after each piece. Zeros of a message's length end each input, and the pump runs until every
// message of the input must have been handed on, so that nothing of it is left for the next one.
//
// The target plays the game server itself: once the game is home, its link is moved to a loopback port
// of the target's, where a piece written is at once there to read.

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "fuzz/support/FuzzGame.h"
#include "net/NetWorker.h"

using fuzzing::FuzzGame;

namespace {

constexpr std::size_t kLargestPiece = 4096;
constexpr int kFramesAfterStream = 2;
constexpr int kWaitingLinks = 16;

[[noreturn]] void giveUp(const char* what) {
    std::perror(what);
    std::_Exit(1);
}

uint16_t portOf(int descriptor, bool peer) {
    sockaddr_in address{};
    socklen_t length = sizeof address;
    const int result = peer ? getpeername(descriptor, reinterpret_cast<sockaddr*>(&address), &length)
                            : getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    return result == 0 ? ntohs(address.sin_port) : 0;
}

/// The target's end of the game's link.
class ServerEnd {
public:
    ServerEnd() {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(m_listener, kWaitingLinks) != 0) {
            giveUp("the target's end of the link");
        }
    }

    /// Moves the game's link here, unless it is here already. An answer may have made the game connect
    /// again, to the local server or to this end, and a fresh launch connects to the local server.
    void takeOver() {
        const int game = NetWorker::Instance()->socketDescriptor();
        if (m_connection >= 0 && portOf(game, false) == portOf(m_connection, true)) return;
        if (m_connection >= 0) close(m_connection);
        if (portOf(game, true) != portOf(m_listener, false) &&
            !NetWorker::Instance()->Connect("127.0.0.1", portOf(m_listener, false))) {
            giveUp("moving the game's link");
        }
        // Earlier connections that the game has given up wait before its current one.
        const uint16_t gamePort = portOf(NetWorker::Instance()->socketDescriptor(), false);
        for (m_connection = -1; m_connection < 0 || portOf(m_connection, true) != gamePort;) {
            if (m_connection >= 0) close(m_connection);
            m_connection = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK);
            if (m_connection < 0) giveUp("accepting the game's link");
        }
    }

    /// False when the game has closed its end.
    bool send(std::span<const uint8_t> bytes) {
        return ::send(m_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) ==
               static_cast<ssize_t>(bytes.size());
    }

    /// Reads what the game sent, so that its queue never fills.
    void discardRequests() {
        uint8_t sink[4096];
        while (recv(m_connection, sink, sizeof sink, 0) > 0) {
        }
    }

private:
    int m_listener = -1;
    int m_connection = -1;
};

std::size_t pieceSize(std::span<const uint8_t> input) {
    return 1 + (input[0] | static_cast<std::size_t>(input[1]) << 8) % kLargestPiece;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return -1;
    static ServerEnd server;
    FuzzGame& game = FuzzGame::in(fuzzing::GameState::Home);
    server.takeOver();
    NetWorker& link = *NetWorker::Instance();

    std::span<const uint8_t> input(data, size);
    const std::size_t piece = pieceSize(input);
    bool open = true;
    for (input = input.subspan(2); open && !input.empty();
         input = input.subspan(std::min(piece, input.size()))) {
        open = server.send(input.first(std::min(piece, input.size())));
        link.Progress(FuzzGame::kAnswersAPass);
    }
    if (open) server.send(MessageBytes(kMaxMessageSize + sizeof(MSG_HEAD)));
    // A message has a header at least, and a pump hands on a few.
    const std::size_t pumps = size / sizeof(MSG_HEAD) / FuzzGame::kAnswersAPass + 2;
    for (std::size_t pass = 0; pass < pumps; ++pass) link.Progress(FuzzGame::kAnswersAPass);
    game.runFrames(kFramesAfterStream);
    server.discardRequests();
    return 0;
}
