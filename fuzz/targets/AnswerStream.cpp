// Bytes from the game server's end of the connection, on the home page, as TCP could cut them: the first
// two bytes of an input give the size of each piece, from 1 to 4096, and the rest is the stream. The pump
// runs after each piece. Zeros finish a message that the input leaves unfinished, and the pump runs until
// every message of the input must have been handed on, so that nothing of it is left for the next one. The
// link stays up, unless the input itself breaks it.
//
// The target plays the game server itself: once the game is home, its link is moved to a loopback port
// of the target's, where a piece written is at once there to read. A handler counts as reached when bytes
// from there entered it, not when the local server's answers did, after a launch or a login that an input
// began.

#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "fuzz/support/FuzzGame.h"
#include "net/NetWorker.h"

using fuzzing::FuzzGame;

namespace {

constexpr std::size_t kLargestPiece = 4096;
constexpr int kFramesAfterStream = 2;
constexpr int kWaitingLinks = 16;
/// How long a piece written may take to reach the game's end of the link.
constexpr int kDeliveryPatienceMs = 1000;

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
        // Only what came from here counts as reached: a fresh launch and a login that an answer begins
        // bring the local server's answers.
        NetWorker::Instance()->watchHandled([this](MsgId id) {
            if (holdsLink()) FuzzGame::noteReached(id);
        });
    }

    /// Whether the game's current connection is the one that this end accepted.
    bool holdsLink() const {
        const int game = NetWorker::Instance()->socketDescriptor();
        return game >= 0 && m_connection >= 0 && portOf(game, false) == portOf(m_connection, true);
    }

    /// Moves the game's link here, unless it is here already. An answer may have made the game connect
    /// again, to the local server or to this end, and a fresh launch connects to the local server.
    void takeOver() {
        if (holdsLink()) return;
        const int game = NetWorker::Instance()->socketDescriptor();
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

    /// The kernel's buffer of a loopback connection holds a whole input. What the game has made of its
    /// end, the next look at holdsLink tells.
    void send(std::span<const uint8_t> bytes) {
        // On a busy machine the kernel may hand the bytes over a moment later: the game reads only
        // once they have all reached its end, as a server's answer that has arrived. Nothing reads
        // there meanwhile, so its end holds what it held before and the piece.
        const int game = NetWorker::Instance()->socketDescriptor();
        const std::size_t expected = waitingAt(game) + bytes.size();
        ::send(m_connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        for (int waited = 0; waited < kDeliveryPatienceMs && waitingAt(game) < expected; ++waited)
            usleep(1000);
    }

    /// Reads what the game sent, so that its queue never fills.
    void discardRequests() {
        uint8_t sink[4096];
        while (recv(m_connection, sink, sizeof sink, 0) > 0) {
        }
    }

private:
    /// The bytes that wait at an end of a link for its owner to read them.
    static std::size_t waitingAt(int descriptor) {
        int bytes = 0;
        return descriptor >= 0 && ioctl(descriptor, FIONREAD, &bytes) == 0 ? static_cast<std::size_t>(bytes)
                                                                           : 0;
    }

    int m_listener = -1;
    int m_connection = -1;
};

std::size_t pieceSize(std::span<const uint8_t> input) {
    return 1 + (input[0] | static_cast<std::size_t>(input[1]) << 8) % kLargestPiece;
}

/// The stream as the game's client cuts it.
struct Framing {
    std::size_t messages = 0;  ///< whole or unfinished
    std::size_t missing = 0;   ///< the zeros that finish the last message, or its header
};

/// Cutting stops at a length that no message has: the client drops the link on reading it.
Framing frame(std::span<const uint8_t> stream) {
    Framing framing;
    while (!stream.empty()) {
        std::array<uint8_t, sizeof(MSG_HEAD)> head{};
        const std::size_t held = std::min(stream.size(), head.size());
        std::copy_n(stream.begin(), held, head.begin());
        const std::size_t length = headOf(head).length;
        if (!isMessageLength(length)) {
            framing.missing = head.size() - held;
            return framing;
        }
        ++framing.messages;
        if (length > stream.size()) {
            framing.missing = length - stream.size();
            return framing;
        }
        stream = stream.subspan(length);
    }
    return framing;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 2) return -1;
    static ServerEnd server;
    // A stream that breaks its framing loses the link, and the next one would meet the dialog alone.
    FuzzGame& game = FuzzGame::in(fuzzing::GameState::Home, fuzzing::LostLink::Reconnected);
    server.takeOver();
    NetWorker& link = *NetWorker::Instance();

    const std::size_t piece = pieceSize({data, size});
    const std::span<const uint8_t> stream(data + 2, size - 2);
    // A handler may move the link, or drop it: the rest of the stream would go nowhere.
    for (std::span<const uint8_t> rest = stream; server.holdsLink() && !rest.empty();
         rest = rest.subspan(std::min(piece, rest.size()))) {
        server.send(rest.first(std::min(piece, rest.size())));
        link.Progress(FuzzGame::kAnswersAPass);
    }
    const Framing framing = frame(stream);
    if (framing.missing > 0 && server.holdsLink()) server.send(MessageBytes(framing.missing));
    for (std::size_t pass = 0; pass <= framing.messages / FuzzGame::kAnswersAPass + 1; ++pass)
        link.Progress(FuzzGame::kAnswersAPass);
    game.runFrames(kFramesAfterStream);
    server.discardRequests();
    return 0;
}
