#pragma once

#include <cstdint>
#include <utility>

namespace localserver {

constexpr const char* kLoopback = "127.0.0.1";

/// Owns a non-blocking TCP socket on the loopback interface.
class Socket {
public:
    /// Takes a free port without listening, so that connections to it are refused.
    static Socket reservePort();
    static Socket listenOnFreePort();

    Socket() = default;
    Socket(Socket&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    Socket& operator=(Socket other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~Socket();

    explicit operator bool() const { return m_descriptor >= 0; }
    int descriptor() const { return m_descriptor; }

    /// A waiting connection, or an empty socket.
    Socket accept() const;

private:
    explicit Socket(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor = -1;
};

/// 0 for a descriptor that has none.
uint16_t localPortOf(int descriptor);
uint16_t peerPortOf(int descriptor);

/// Whether everything written to the socket has reached the peer's receive queue.
bool isDelivered(int descriptor);
/// Has the socket acknowledge what it has received now instead of some 40 ms later.
void acknowledgeNow(int descriptor);
/// Whether the socket has learnt that its peer is gone.
bool hasSeenClosure(int descriptor);

}  // namespace localserver
