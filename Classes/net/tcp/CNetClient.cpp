/*
 * Cuts the received byte stream into messages and queues them until they are picked. PickMsg runs
 * one receive step, during which the socket calls back into OnRcvMsg or OnCloseSck; both append to
 * m_received, whose front is then returned. Sending passes straight through to the socket.
 */
#include "net/tcp/CNetClient.h"

#include "net/tcp/CClientSocket.h"

std::unique_ptr<INetClient> CNetClient::CreateNew() {
    return std::make_unique<CNetClient>();
}

void CNetClient::SetHost(const char* host, uint16_t port) {
    if (!host || port == 0) return;
    m_host = host;
    m_port = port;
}

bool CNetClient::Connect() {
    // The status turns Closed here if there was a socket, and stays so when the new attempt fails.
    DisConnect();
    m_socket = net::ClientSocketCreate(*this, m_host.c_str(), m_port);
    return m_socket != nullptr;
}

void CNetClient::DisConnect() {
    if (!m_socket) return;
    // Destroying the socket skips OnCloseSck, so a deliberate disconnect queues no
    // ConnectionClosed message. Messages already queued remain.
    m_socket.reset();
    m_status = LinkStatus::Closed;
}

std::optional<net::CMsg> CNetClient::PickMsg() {
    if (m_socket) m_socket->Process();
    if (m_received.empty()) return std::nullopt;
    net::CMsg oldest = std::move(m_received.front());
    m_received.pop_front();
    return oldest;
}

bool CNetClient::SendMsg(MessageView message) {
    return m_socket && m_socket->SendMsg(message);
}

int CNetClient::descriptor() const {
    return m_socket ? m_socket->descriptor() : -1;
}

int CNetClient::OnRcvMsg(std::span<const uint8_t> held) {
    if (held.size() < sizeof(MSG_HEAD)) return 0;
    const std::size_t length = headOf(held).length;
    // After a bad length no message boundary can be trusted, now or in anything that follows. The messages
    // cut before it have been queued already.
    if (!isMessageLength(length)) {
        logError("[Error][CNetClient::OnRcvMsg] a message length of %zu", length);
        return kFramingLost;
    }
    if (held.size() < length) return 0;
    // Takes one message per call; with 30 bytes held and a length of 12, the other 18 stay in the
    // socket for the next PickMsg.
    queue(held.first(length));
    return static_cast<int>(length);
}

void CNetClient::OnEstablishSck() {
    m_status = LinkStatus::Connected;
}

void CNetClient::OnCloseSck() {
    m_status = LinkStatus::Closed;
    queue(encode(MessageRecord<MsgId::ConnectionClosed>{}));
}

void CNetClient::queue(MessageView message) {
    net::CMsg received;
    // A message that Create refuses, such as one with id 0, is dropped here although its bytes
    // count as consumed.
    if (received.Create(message)) m_received.push_back(std::move(received));
}
