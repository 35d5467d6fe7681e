/*
 * Drives one CSocket and turns what happens on it into calls on the event sink. Init opens the
 * socket and announces it, Process does one read and offers the sink the bytes held, and SendMsg
 * cuts outgoing bytes into pieces. Close reports only while m_socket is set, which is why the sink
 * hears of a closure once.
 */
#include "net/tcp/CClientSocket.h"

#include <algorithm>

#include "net/tcp/CSocket.h"

namespace net {
namespace {

constexpr std::size_t kSendPieceSize = 2048;

}  // namespace

CClientSocket::CClientSocket(IClientSocketEvent& sink) : m_sink(sink) {}

// Defined here because deleting m_socket needs the complete CSocket. Destruction reports nothing
// to the sink, unlike Close.
CClientSocket::~CClientSocket() = default;

bool CClientSocket::Init(const char* host, uint16_t port) {
    m_socket = host ? CSocket::open(host, port) : nullptr;
    if (!m_socket) return false;
    m_sink.OnEstablishSck();
    return true;
}

bool CClientSocket::SendMsg(std::span<const uint8_t> bytes) {
    // After the peer has closed, Process reports it, once the last messages have been delivered.
    if (!m_socket || !m_socket->isOpen()) return false;
    // 5000 bytes leave as pieces of 2048, 2048 and 904.
    while (!bytes.empty()) {
        const std::size_t size = std::min(bytes.size(), kSendPieceSize);
        if (!m_socket->Send(bytes.first(size))) {
            Close();
            return false;
        }
        bytes = bytes.subspan(size);
    }
    return true;
}

void CClientSocket::Process() {
    if (!m_socket) return;
    const auto held = m_socket->Recv();
    const int consumed = held.empty() ? 0 : m_sink.OnRcvMsg(held);
    if (consumed < 0) return Close();  // IClientSocketEvent::kFramingLost
    m_socket->ClrPacket(static_cast<std::size_t>(consumed));
    // A closed peer is reported once the sink consumes nothing more, so messages still held are
    // handed over first, one step at a time.
    if (consumed == 0 && !m_socket->isOpen()) Close();
}

void CClientSocket::Close() {
    if (!m_socket) return;
    m_socket.reset();
    m_sink.OnCloseSck();
}

int CClientSocket::descriptor() const {
    return m_socket ? m_socket->descriptor() : -1;
}

std::unique_ptr<IClientSocket> ClientSocketCreate(IClientSocketEvent& sink, const char* host, uint16_t port) {
    auto socket = std::make_unique<CClientSocket>(sink);
    if (!socket->Init(host, port)) return nullptr;
    return socket;
}

}  // namespace net
