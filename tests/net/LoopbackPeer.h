#pragma once

#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include "localserver/link/Socket.h"
#include "net/protocol/Message.h"

/// The far end of a client's connection, which a test works by hand.
class LoopbackPeer {
public:
    uint16_t port() const { return localserver::localPortOf(m_listener.descriptor()); }

    /// Takes the connection that the client has just made.
    void accept() {
        awaitReadable(m_listener.descriptor());
        m_connection = m_listener.accept();
    }

    /// Returns when the bytes lie in the client's socket. Waiting for their acknowledgement instead would
    /// cost a delayed acknowledgement of some 40 ms for every byte that a test trickles.
    void write(MessageView bytes, int clientSocket) {
        const int expected = unread(clientSocket) + static_cast<int>(bytes.size());
        ::send(m_connection.descriptor(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        for (int waited = 0; unread(clientSocket) < expected && waited < kPatienceMs; ++waited) {
            poll(nullptr, 0, 1);
        }
    }

    /// All that the client has written so far.
    MessageBytes read(int clientSocket) {
        while (!localserver::isDelivered(clientSocket))
            localserver::acknowledgeNow(m_connection.descriptor());
        MessageBytes bytes(1 << 16);
        bytes.resize(std::max<ssize_t>(0, recv(m_connection.descriptor(), bytes.data(), bytes.size(), 0)));
        return bytes;
    }

    /// Returns when the client's socket knows.
    void close(int clientSocket) {
        m_connection = {};
        pollfd watch{.fd = clientSocket, .events = POLLRDHUP};
        poll(&watch, 1, kPatienceMs);
    }

private:
    static constexpr int kPatienceMs = 10'000;

    /// The bytes that have arrived in a socket and have not been read.
    static int unread(int descriptor) {
        int count = 0;
        return ioctl(descriptor, FIONREAD, &count) == 0 ? count : 0;
    }

    static void awaitReadable(int descriptor) {
        pollfd watch{.fd = descriptor, .events = POLLIN};
        poll(&watch, 1, kPatienceMs);
    }

    localserver::Socket m_listener = localserver::Socket::listenOnFreePort();
    localserver::Socket m_connection;
};
