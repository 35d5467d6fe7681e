#include "tests/guard/LoopbackGuard.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <netdb.h>
#include <netinet/in.h>
#include <resolv.h>
#include <signal.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <thread>
#include <vector>

// The definitions below take the place of the C library's for the whole program, the libraries it loads
// included; each calls on to the next definition of its name, the C library's (or a sanitizer's in
// front of it), when the call stays on this machine.

namespace {

std::atomic<uint64_t> g_connects{0};
std::atomic<uint64_t> g_lookups{0};
std::atomic<uint64_t> g_sockets{0};
std::atomic<uint64_t> g_changes{0};

template <class Function>
Function* next(const char* name) {
    auto* found = reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
    if (!found) std::abort();
    return found;
}

/// The record named by LOOPBACK_GUARD_LOG, or -1. Lines are written whole, in one call each.
int logDescriptor() {
    static const int descriptor = [] {
        const char* path = std::getenv("LOOPBACK_GUARD_LOG");
        return path && *path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
    }();
    return descriptor;
}

void writeLine(const char* line, std::size_t length) {
    // A record that cannot be written changes nothing of what is refused.
    if (logDescriptor() >= 0 && write(logDescriptor(), line, length) < 0) return;
}

void record(const char* kind, const char* what) {
    char line[320];
    const int length = std::snprintf(line, sizeof line, "refused %s %s\n", kind, what);
    if (length > 0) writeLine(line, std::min<std::size_t>(length, sizeof line - 1));
}

// A proxy on this machine would carry a request on past loopback, so the program runs without one.
const struct Armed {
    Armed() {
        for (const char* proxy : {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy",
                                  "ALL_PROXY", "ftp_proxy", "FTP_PROXY"}) {
            unsetenv(proxy);
        }
        writeLine("armed\n", 6);
    }
} g_armed;

/// The port of an IPv4 or IPv6 address.
uint16_t portOf(const sockaddr* address) {
    return ntohs(address->sa_family == AF_INET ? reinterpret_cast<const sockaddr_in*>(address)->sin_port
                                               : reinterpret_cast<const sockaddr_in6*>(address)->sin6_port);
}

/// Whether a connect or send to the address stays on this machine. Loopback does, but for its name servers,
/// which pass each query on to the ones they know; so do local sockets and the kernel's netlink (whose
/// messages the sends look at on their own). Any other family is one that no socket of the guard's has.
bool staysHere(const sockaddr* address) {
    if (!address) return true;  // a send on a connected socket goes where its connect went
    switch (address->sa_family) {
        case AF_INET: {
            const auto* inet = reinterpret_cast<const sockaddr_in*>(address);
            return ntohl(inet->sin_addr.s_addr) >> 24 == 127 && portOf(address) != NAMESERVER_PORT;
        }
        case AF_INET6: {
            const in6_addr& inet6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
            return (IN6_IS_ADDR_LOOPBACK(&inet6) ||
                    (IN6_IS_ADDR_V4MAPPED(&inet6) && inet6.s6_addr[12] == 127)) &&
                   portOf(address) != NAMESERVER_PORT;
        }
        case AF_UNSPEC:  // a connect that dissolves a datagram socket's association
        case AF_UNIX:
        case AF_NETLINK: return true;
        default: return false;
    }
}

/// Counts and records a refused connect or send, and gives its result.
int refuseAddress(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN + 16] = "?";
    if (address->sa_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, text, sizeof text);
        std::snprintf(text + std::strlen(text), 8, ":%u", portOf(address));
    } else if (address->sa_family == AF_INET6) {
        text[0] = '[';
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text + 1,
                  sizeof text - 1);
        std::snprintf(text + std::strlen(text), 9, "]:%u", portOf(address));
    } else {
        std::snprintf(text, sizeof text, "of family %d", address->sa_family);
    }
    g_connects.fetch_add(1);
    record("connect", text);
    errno = ENETUNREACH;
    return -1;
}

void refuseLookup(const char* name, const char* unnamed = "of an address") {
    g_lookups.fetch_add(1);
    char quoted[260];
    std::snprintf(quoted, sizeof quoted, "\"%s\"", name ? name : "");
    record("lookup", name ? quoted : unnamed);
}

bool isLocalhost(const char* name) {
    return strcasecmp(name, "localhost") == 0 || strcasecmp(name, "localhost.") == 0;
}

bool isNumeric(const char* name) {
    unsigned char address[sizeof(in6_addr)];
    return inet_pton(AF_INET, name, address) == 1 || inet_pton(AF_INET6, name, address) == 1;
}

/// Whether the family reaches no further than the addresses that connects and sends name: the Internet's,
/// local sockets', and the kernel's netlink for the C library's look-ups (routing) and device events. The
/// link layer's sockets, say, send on a device with no address, and a virtual machine's reach its host.
bool isAllowedSocket(int family, int type, int protocol) {
    if ((type & ~(SOCK_NONBLOCK | SOCK_CLOEXEC)) == SOCK_PACKET) return false;  // the link layer's older form
    switch (family) {
        case AF_UNIX:
        case AF_INET:
        case AF_INET6: return true;
        case AF_NETLINK: return protocol == NETLINK_ROUTE || protocol == NETLINK_KOBJECT_UEVENT;
        default: return false;
    }
}

/// The type of the first routing message in the bytes that would change a link, an address, a route, a
/// rule or anything else of the network, or 0. Each kind's types come in fours (new, delete, get, set),
/// and all but the get need the right to change the network, as the kernel tells them apart; the bytes
/// are read as it reads them.
uint16_t firstChange(std::span<const unsigned char> bytes) {
    std::size_t offset = 0;
    while (bytes.size() - offset >= NLMSG_HDRLEN) {
        nlmsghdr header;
        std::memcpy(&header, bytes.data() + offset, sizeof header);
        if (header.nlmsg_len < NLMSG_HDRLEN || header.nlmsg_len > bytes.size() - offset) break;
        if (header.nlmsg_type >= RTM_BASE && header.nlmsg_type % 4 != RTM_GETLINK % 4)
            return header.nlmsg_type;
        offset += std::min<std::size_t>(NLMSG_ALIGN(header.nlmsg_len), bytes.size() - offset);
    }
    return 0;
}

int optionOf(int socket, int option) {
    int value = -1;
    socklen_t length = sizeof value;
    return getsockopt(socket, SOL_SOCKET, option, &value, &length) == 0 ? value : -1;
}

/// Whether a message may go out on the socket, to the address (none: where the socket's connect went),
/// with the bytes in the pieces; if not, it is refused, counted and recorded, and errno says why. Netlink
/// messages pass when they ask the routing for something, or on the device events' socket.
bool mayGo(int socket, const sockaddr* address, std::span<const iovec> pieces) {
    if (!staysHere(address)) {
        refuseAddress(address);
        return false;
    }
    const int error = errno;
    const bool netlink =
        address ? address->sa_family == AF_NETLINK : optionOf(socket, SO_DOMAIN) == AF_NETLINK;
    const int protocol = netlink ? optionOf(socket, SO_PROTOCOL) : -1;
    errno = error;
    if (!netlink || protocol == NETLINK_KOBJECT_UEVENT) return true;
    uint16_t change = 0;
    if (protocol == NETLINK_ROUTE) {
        std::vector<unsigned char> bytes;
        for (const iovec& piece : pieces) {
            const auto* start = static_cast<const unsigned char*>(piece.iov_base);
            if (start) bytes.insert(bytes.end(), start, start + piece.iov_len);
        }
        change = firstChange(bytes);
        if (change == 0) return true;
    }
    g_changes.fetch_add(1);
    char what[64];
    if (protocol == NETLINK_ROUTE) {
        std::snprintf(what, sizeof what, "routing message of type %u", change);
    } else {
        std::snprintf(what, sizeof what, "netlink message of protocol %d", protocol);
    }
    record("change", what);
    errno = EPERM;
    return false;
}

bool mayGo(int socket, const msghdr& message) {
    return mayGo(socket, static_cast<const sockaddr*>(message.msg_name),
                 {message.msg_iov, message.msg_iov ? message.msg_iovlen : 0});
}

/// A query for a name server, which would pass it on to others, is never sent: the name is not found.
int refuseQuery(res_state state, const char* name) {
    refuseLookup(name, "of a query made ready");
    if (state) state->res_h_errno = HOST_NOT_FOUND;
    h_errno = HOST_NOT_FOUND;
    errno = ENETUNREACH;
    return -1;
}

/// Tells the caller of a queue of look-ups, once the look-ups are done, in the way it asked for.
void notify(const sigevent& notification) {
    if (notification.sigev_notify == SIGEV_SIGNAL) {
        sigqueue(getpid(), notification.sigev_signo, notification.sigev_value);
    } else if (notification.sigev_notify == SIGEV_THREAD && notification.sigev_notify_function) {
        std::thread([call = notification.sigev_notify_function, value = notification.sigev_value] {
            call(value);
        }).detach();
    }
}

}  // namespace

namespace loopback_guard {

Refusals refused() {
    return {.connects = g_connects.load(),
            .lookups = g_lookups.load(),
            .sockets = g_sockets.load(),
            .changes = g_changes.load()};
}

}  // namespace loopback_guard

extern "C" {

int socket(int family, int type, int protocol) noexcept {
    static auto* const real = next<int(int, int, int)>("socket");
    if (isAllowedSocket(family, type, protocol)) return real(family, type, protocol);
    g_sockets.fetch_add(1);
    char what[64];
    std::snprintf(what, sizeof what, "family %d type %d protocol %d", family, type, protocol);
    record("socket", what);
    errno = EAFNOSUPPORT;
    return -1;
}

int connect(int socket, const sockaddr* address, socklen_t length) {
    static auto* const real = next<int(int, const sockaddr*, socklen_t)>("connect");
    if (!staysHere(address)) return refuseAddress(address);
    return real(socket, address, length);
}

ssize_t send(int socket, const void* bytes, size_t size, int flags) {
    static auto* const real = next<ssize_t(int, const void*, size_t, int)>("send");
    const iovec piece{const_cast<void*>(bytes), size};
    if (!mayGo(socket, nullptr, {&piece, 1})) return -1;
    return real(socket, bytes, size, flags);
}

ssize_t sendto(int socket, const void* bytes, size_t size, int flags, const sockaddr* address,
               socklen_t length) {
    static auto* const real =
        next<ssize_t(int, const void*, size_t, int, const sockaddr*, socklen_t)>("sendto");
    const iovec piece{const_cast<void*>(bytes), size};
    if (!mayGo(socket, address, {&piece, 1})) return -1;
    return real(socket, bytes, size, flags, address, length);
}

ssize_t sendmsg(int socket, const msghdr* message, int flags) {
    static auto* const real = next<ssize_t(int, const msghdr*, int)>("sendmsg");
    if (message && !mayGo(socket, *message)) return -1;
    return real(socket, message, flags);
}

int sendmmsg(int socket, mmsghdr* messages, unsigned int count, int flags) {
    static auto* const real = next<int(int, mmsghdr*, unsigned int, int)>("sendmmsg");
    for (unsigned int index = 0; index < count; ++index) {
        if (!mayGo(socket, messages[index].msg_hdr)) return -1;
    }
    return real(socket, messages, count, flags);
}

// A numeric address resolves without a query, and "localhost" is answered here. Every other name is not
// found.
int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** found) {
    static auto* const real = next<int(const char*, const char*, const addrinfo*, addrinfo**)>("getaddrinfo");
    if (!node) return real(node, service, hints, found);
    addrinfo numeric{};
    numeric.ai_flags = AI_V4MAPPED | AI_ADDRCONFIG;  // the defaults without hints
    if (hints) numeric = *hints;
    const bool askedForNumeric = numeric.ai_flags & AI_NUMERICHOST;
    numeric.ai_flags |= AI_NUMERICHOST;
    if (isLocalhost(node)) node = numeric.ai_family == AF_INET6 ? "::1" : "127.0.0.1";
    const int result = real(node, service, &numeric, found);
    if (result != EAI_NONAME || askedForNumeric) return result;
    refuseLookup(node);
    return EAI_NONAME;
}

// Only the numeric form of an address is given, as when its name is not found.
int getnameinfo(const sockaddr* address, socklen_t length, char* host, socklen_t hostLength, char* service,
                socklen_t serviceLength, int flags) {
    static auto* const real =
        next<int(const sockaddr*, socklen_t, char*, socklen_t, char*, socklen_t, int)>("getnameinfo");
    if (host && hostLength > 0 && !(flags & NI_NUMERICHOST)) {
        refuseLookup(nullptr);
        if (flags & NI_NAMEREQD) return EAI_NONAME;
        flags |= NI_NUMERICHOST;
    }
    return real(address, length, host, hostLength, service, serviceLength, flags);
}

// The older look-ups, which nothing of ours calls, find nothing but numeric addresses.
hostent* gethostbyname(const char* name) {
    static auto* const real = next<hostent*(const char*)>("gethostbyname");
    if (isNumeric(name)) return real(name);
    refuseLookup(name);
    h_errno = HOST_NOT_FOUND;
    return nullptr;
}

hostent* gethostbyname2(const char* name, int family) {
    static auto* const real = next<hostent*(const char*, int)>("gethostbyname2");
    if (isNumeric(name)) return real(name, family);
    refuseLookup(name);
    h_errno = HOST_NOT_FOUND;
    return nullptr;
}

int gethostbyname_r(const char* name, hostent* entry, char* buffer, size_t size, hostent** result,
                    int* error) {
    static auto* const real =
        next<int(const char*, hostent*, char*, size_t, hostent**, int*)>("gethostbyname_r");
    if (isNumeric(name)) return real(name, entry, buffer, size, result, error);
    refuseLookup(name);
    *result = nullptr;
    *error = HOST_NOT_FOUND;
    return 0;
}

int gethostbyname2_r(const char* name, int family, hostent* entry, char* buffer, size_t size,
                     hostent** result, int* error) {
    static auto* const real =
        next<int(const char*, int, hostent*, char*, size_t, hostent**, int*)>("gethostbyname2_r");
    if (isNumeric(name)) return real(name, family, entry, buffer, size, result, error);
    refuseLookup(name);
    *result = nullptr;
    *error = HOST_NOT_FOUND;
    return 0;
}

hostent* gethostbyaddr(const void*, socklen_t, int) {
    refuseLookup(nullptr);
    h_errno = HOST_NOT_FOUND;
    return nullptr;
}

int gethostbyaddr_r(const void*, socklen_t, int, hostent*, char*, size_t, hostent** result, int* error) {
    refuseLookup(nullptr);
    *result = nullptr;
    *error = HOST_NOT_FOUND;
    return 0;
}

// Each answer a name server could give comes from another machine, even through one on this machine.
int res_query(const char* name, int, int, unsigned char*, int) noexcept {
    return refuseQuery(nullptr, name);
}

int res_search(const char* name, int, int, unsigned char*, int) noexcept {
    return refuseQuery(nullptr, name);
}

int res_querydomain(const char* name, const char*, int, int, unsigned char*, int) noexcept {
    return refuseQuery(nullptr, name);
}

int res_send(const unsigned char*, int, unsigned char*, int) noexcept {
    return refuseQuery(nullptr, nullptr);
}

int res_nquery(res_state state, const char* name, int, int, unsigned char*, int) noexcept {
    return refuseQuery(state, name);
}

int res_nsearch(res_state state, const char* name, int, int, unsigned char*, int) noexcept {
    return refuseQuery(state, name);
}

int res_nquerydomain(res_state state, const char* name, const char*, int, int, unsigned char*, int) noexcept {
    return refuseQuery(state, name);
}

int res_nsend(res_state state, const unsigned char*, int, unsigned char*, int) noexcept {
    return refuseQuery(state, nullptr);
}

// The queue's look-ups are made here, by the guard's own, before the call returns, as none of them waits
// on another machine; a caller that did not wait is then told as it asked.
int getaddrinfo_a(int mode, gaicb* list[], int count, sigevent* notification) {
    if (mode != GAI_WAIT && mode != GAI_NOWAIT) {
        errno = EINVAL;
        return EAI_SYSTEM;
    }
    for (gaicb* request : std::span(list, std::max(count, 0))) {
        if (!request) continue;
        request->ar_result = nullptr;
        request->__return =
            getaddrinfo(request->ar_name, request->ar_service, request->ar_request, &request->ar_result);
    }
    if (mode == GAI_NOWAIT && notification) notify(*notification);
    return 0;
}

}  // extern "C"
