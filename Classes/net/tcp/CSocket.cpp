/*
 * Wraps a POSIX TCP socket with a receive buffer. Opening creates the descriptor, configures it,
 * resolves the host and connects with a bounded wait. Recv then appends to the bytes held and
 * ClrPacket removes them from the front, so an incomplete message stays until the rest arrives.
 * Losing the connection in Recv keeps those bytes, while Close discards them.
 */
#include "net/tcp/CSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

namespace net {
namespace {

// Bounds the wait for the handshake; the name lookup before it is not counted.
constexpr int kConnectWaitMs = 3000;

/// An interrupted call too: it has done nothing yet, and the link stays.
bool mustWait(int error) {
    return error == EAGAIN || error == EINPROGRESS || error == EINTR;
}

// Runs before connect, so that connect returns at once with EINPROGRESS and awaitConnection can
// limit the wait.
bool configure(int descriptor) {
    const int size = CSocket::kKernelBufferSize;
    return setsockopt(descriptor, SOL_SOCKET, SO_SNDBUF, &size, sizeof size) == 0 &&
           setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &size, sizeof size) == 0 &&
           fcntl(descriptor, F_SETFL, O_NONBLOCK) == 0;
}

std::optional<in_addr> resolve(const char* host) {
    const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    in_addr address{};
    if (getaddrinfo(host, nullptr, &hints, &found) == 0) {
        // The AF_INET hint makes this cast valid. The first address found is used.
        address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
        freeaddrinfo(found);
        return address;
    }
    if (inet_aton(host, &address) != 0) return address;
    return std::nullopt;
}

bool awaitConnection(int descriptor) {
    pollfd watch{.fd = descriptor, .events = POLLOUT | POLLPRI};
    // Poll gives 0 on a timeout. An error or hang-up flag beside POLLOUT also counts as failure.
    if (poll(&watch, 1, kConnectWaitMs) != 1 || watch.revents != POLLOUT) return false;
    int error = 0;
    socklen_t size = sizeof error;
    // A failed connect can make the socket writable too, so SO_ERROR has to confirm the result.
    return getsockopt(descriptor, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool connectTo(int descriptor, const char* host, uint16_t port) {
    const auto address = resolve(host);
    if (!address) return false;
    const sockaddr_in peer{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = *address};
    if (connect(descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer) == 0) return true;
    return mustWait(errno) && awaitConnection(descriptor);
}

}  // namespace

bool CSocket::SocketInit() {
    s_bInit = true;
    return true;
}

void CSocket::CleanConnent() {
    s_bInit = false;
}

std::unique_ptr<CSocket> CSocket::open(const char* host, uint16_t port) {
    SocketInit();
    auto socket = std::make_unique<CSocket>(::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
    if (!socket->isOpen() || !configure(socket->m_descriptor) ||
        !connectTo(socket->m_descriptor, host, port)) {
        // The CSocket already owns the descriptor, so its destructor closes it on this path.
        return nullptr;
    }
    return socket;
}

std::span<const uint8_t> CSocket::Recv() {
    if (isOpen()) {
        const ssize_t count = recv(m_descriptor, m_buffer.data() + m_held, m_buffer.size() - m_held, 0);
        if (count > 0) {
            m_held += count;
        } else if (count == 0 || !mustWait(errno)) {
            closeDescriptor();
        }
    }
    // The span points into m_buffer, so a later ClrPacket changes what it shows.
    return std::span(m_buffer).first(m_held);
}

bool CSocket::Send(std::span<const uint8_t> bytes) {
    if (!isOpen() || bytes.empty() || bytes.size() >= kKernelBufferSize) return false;
    // Without MSG_NOSIGNAL a peer that has gone would end the process.
    if (::send(m_descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes)) return true;
    // After a short send, part of the bytes is already in the stream, and repeating the whole
    // piece would duplicate it.
    Close();
    return false;
}

void CSocket::ClrPacket(std::size_t count) {
    // The clamp keeps m_held from wrapping below zero. With 10 bytes held and a count of 6, the
    // last 4 move to the front and m_held becomes 4.
    count = std::min(count, m_held);
    std::shift_left(m_buffer.begin(), m_buffer.begin() + m_held, count);
    m_held -= count;
}

void CSocket::Close() {
    closeDescriptor();
    m_held = 0;
}

void CSocket::closeDescriptor() {
    if (isOpen()) close(m_descriptor);
    // The -1 makes a repeated close harmless, such as the destructor's after an explicit one.
    m_descriptor = -1;
}

}  // namespace net
