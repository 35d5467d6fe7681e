/*
 * Wraps Linux socket calls in an owner that closes its descriptor, and asks the kernel about
 * ports, delivery and closure for any descriptor, owned or not. Failures show as an empty socket
 * or port 0, not as exceptions.
 */
#include "localserver/link/Socket.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace localserver {
namespace {

void switchOn(int descriptor, int tcpOption) {
    const int on = 1;
    setsockopt(descriptor, IPPROTO_TCP, tcpOption, &on, sizeof on);
}

uint16_t portOf(int descriptor, int (*getAddress)(int, sockaddr*, socklen_t*)) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    return getAddress(descriptor, reinterpret_cast<sockaddr*>(&address), &size) == 0 ? ntohs(address.sin_port)
                                                                                     : 0;
}

}  // namespace

Socket Socket::reservePort() {
    Socket socket(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // The port is left at zero, which has the kernel pick a free one; `localPortOf` tells which.
    const sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (bind(socket.m_descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return {};
    return socket;
}

Socket Socket::listenOnFreePort() {
    Socket socket = reservePort();
    // This also fails for the empty socket of a failed reservation, so one check covers both.
    if (listen(socket.m_descriptor, SOMAXCONN) != 0) return {};
    return socket;
}

Socket::~Socket() {
    if (m_descriptor >= 0) close(m_descriptor);
}

Socket Socket::accept() const {
    Socket connection(accept4(m_descriptor, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (connection) switchOn(connection.m_descriptor, TCP_NODELAY);
    return connection;
}

uint16_t localPortOf(int descriptor) {
    return portOf(descriptor, getsockname);
}

uint16_t peerPortOf(int descriptor) {
    return portOf(descriptor, getpeername);
}

bool isDelivered(int descriptor) {
    int unacknowledged = 0;
    // Counts bytes not yet acknowledged. If the query fails, the answer is true, so that nobody
    // waits on a dead descriptor.
    return ioctl(descriptor, SIOCOUTQ, &unacknowledged) != 0 || unacknowledged == 0;
}

void acknowledgeNow(int descriptor) {
    switchOn(descriptor, TCP_QUICKACK);
}

bool hasSeenClosure(int descriptor) {
    // The zero timeout makes this a mere look. Errors and hang-ups are reported unasked, so a
    // reset counts as well.
    pollfd watch{.fd = descriptor, .events = POLLRDHUP};
    return poll(&watch, 1, 0) == 1;
}

}  // namespace localserver
