/*
 * Moves bytes between a socket and two buffers. receive() drains the socket into m_unread, from
 * which nextRequest() cuts one whole message per call; queue() collects answers in m_unsent until
 * flush() sends them. Closing drops what is unsent but keeps what is unread.
 */
#include "localserver/link/Connection.h"

#include <sys/socket.h>

#include <cerrno>

#include "Encrypt/Sol.h"

namespace localserver {
namespace {

bool mustWait() {
    return errno == EAGAIN || errno == EINTR;
}

}  // namespace

// The port is read from m_socket because `socket` has been moved from by then.
Connection::Connection(Socket socket, Role role)
    : m_socket(std::move(socket)), m_role(role), m_peerPort(peerPortOf(m_socket.descriptor())) {}

void Connection::receive() {
    std::array<uint8_t, kMaxMessageSize> buffer;
    while (isOpen()) {
        const ssize_t count = recv(descriptor(), buffer.data(), buffer.size(), 0);
        if (count > 0) {
            m_unread.insert(m_unread.end(), buffer.begin(), buffer.begin() + count);
        } else if (count < 0 && mustWait()) {
            // The client holds small requests back until the earlier ones are acknowledged.
            acknowledgeNow(descriptor());
            // This is the way out while the connection stays open, so the socket must be
            // non-blocking.
            return;
        } else {
            // A count of 0 means that the peer has closed its side.
            close();
        }
    }
}

std::optional<MessageBytes> Connection::nextRequest() {
    if (m_unread.size() < sizeof(MSG_HEAD)) return std::nullopt;
    const MSG_HEAD head = headOf(m_unread);
    // A bad length hides where the next message starts, so the stream cannot be resumed.
    if (!isMessageLength(head.length)) close();
    if (!isMessageLength(head.length) || m_unread.size() < head.length) return std::nullopt;

    MessageBytes request(m_unread.begin(), m_unread.begin() + head.length);
    m_unread.erase(m_unread.begin(), m_unread.begin() + head.length);
    // The head is left out, as its id and length are read before this step.
    if (isEnciphered(head.id)) decipherBuffer(std::span(request).subspan(sizeof head));
    return request;
}

void Connection::queue(MessageView bytes) {
    if (isOpen()) m_unsent.insert(m_unsent.end(), bytes.begin(), bytes.end());
}

void Connection::flush() {
    if (!hasUnsent()) return;
    // MSG_NOSIGNAL turns a vanished peer into an error instead of a SIGPIPE that would end the
    // process.
    const ssize_t count = send(descriptor(), m_unsent.data(), m_unsent.size(), MSG_NOSIGNAL);
    if (count >= 0) {
        // The socket may take only a part: of 1,000 bytes with 600 taken, 400 wait for the next
        // flush.
        m_unsent.erase(m_unsent.begin(), m_unsent.begin() + count);
    } else if (!mustWait()) {
        close();
    }
}

void Connection::close() {
    m_socket = {};
    m_unsent.clear();
}

}  // namespace localserver
