#pragma once

#include <optional>

#include "localserver/link/Socket.h"
#include "net/protocol/Message.h"

namespace localserver {

/// Which of the three servers a client has connected to.
enum class Role : uint8_t { Middle, Login, Game };

/// The server's end of one client connection: whole requests in, bytes out.
class Connection {
public:
    Connection(Socket socket, Role role);

    Role role() const { return m_role; }
    bool isOpen() const { return static_cast<bool>(m_socket); }
    int descriptor() const { return m_socket.descriptor(); }
    uint16_t peerPort() const { return m_peerPort; }

    /// Reads all that has arrived.
    void receive();
    /// The oldest whole request, deciphered. A bad length closes the connection.
    std::optional<MessageBytes> nextRequest();

    void queue(MessageView bytes);
    /// Writes as much of the queue as the socket takes.
    void flush();
    bool hasUnsent() const { return !m_unsent.empty(); }

    void close();

private:
    Socket m_socket;
    Role m_role;
    uint16_t m_peerPort;
    MessageBytes m_unread;
    MessageBytes m_unsent;
};

}  // namespace localserver
