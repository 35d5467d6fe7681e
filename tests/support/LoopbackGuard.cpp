#include "tests/support/LoopbackGuard.h"

#include <arpa/inet.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The definitions below take the place of the C library's for the whole program, the libraries it loads
// included; each calls on to the next definition of its name, the C library's (or a sanitizer's in
// front of it), when the call stays on this machine.

namespace {

std::atomic<uint64_t> g_connects{0};
std::atomic<uint64_t> g_lookups{0};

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

bool isLoopback(const sockaddr* address) {
    if (!address) return true;  // a send on a connected socket goes where its connect went
    if (address->sa_family == AF_INET) {
        const auto* inet = reinterpret_cast<const sockaddr_in*>(address);
        return ntohl(inet->sin_addr.s_addr) >> 24 == 127;
    }
    if (address->sa_family == AF_INET6) {
        const in6_addr& inet6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        return IN6_IS_ADDR_LOOPBACK(&inet6) || (IN6_IS_ADDR_V4MAPPED(&inet6) && inet6.s6_addr[12] == 127);
    }
    return true;  // local sockets, netlink: nothing leaves the machine
}

/// Counts and records a refused connect or send, and gives its result.
int refuseAddress(const sockaddr* address) {
    char text[INET6_ADDRSTRLEN + 8] = "?";
    if (address->sa_family == AF_INET) {
        const auto* inet = reinterpret_cast<const sockaddr_in*>(address);
        inet_ntop(AF_INET, &inet->sin_addr, text, sizeof text);
        std::snprintf(text + std::strlen(text), 8, ":%u", ntohs(inet->sin_port));
    } else {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr, text, sizeof text);
    }
    g_connects.fetch_add(1);
    record("connect", text);
    errno = ENETUNREACH;
    return -1;
}

void refuseLookup(const char* name) {
    g_lookups.fetch_add(1);
    char quoted[260];
    std::snprintf(quoted, sizeof quoted, "\"%s\"", name ? name : "");
    record("lookup", name ? quoted : "of an address");
}

bool isLocalhost(const char* name) {
    return strcasecmp(name, "localhost") == 0 || strcasecmp(name, "localhost.") == 0;
}

bool isNumeric(const char* name) {
    unsigned char address[sizeof(in6_addr)];
    return inet_pton(AF_INET, name, address) == 1 || inet_pton(AF_INET6, name, address) == 1;
}

}  // namespace

namespace loopback_guard {

Refusals refused() {
    return {.connects = g_connects.load(), .lookups = g_lookups.load()};
}

}  // namespace loopback_guard

extern "C" {

int connect(int socket, const sockaddr* address, socklen_t length) {
    static auto* const real = next<int(int, const sockaddr*, socklen_t)>("connect");
    if (!isLoopback(address)) return refuseAddress(address);
    return real(socket, address, length);
}

ssize_t sendto(int socket, const void* bytes, size_t size, int flags, const sockaddr* address,
               socklen_t length) {
    static auto* const real =
        next<ssize_t(int, const void*, size_t, int, const sockaddr*, socklen_t)>("sendto");
    if (!isLoopback(address)) return refuseAddress(address);
    return real(socket, bytes, size, flags, address, length);
}

ssize_t sendmsg(int socket, const msghdr* message, int flags) {
    static auto* const real = next<ssize_t(int, const msghdr*, int)>("sendmsg");
    const auto* address = message ? static_cast<const sockaddr*>(message->msg_name) : nullptr;
    if (!isLoopback(address)) return refuseAddress(address);
    return real(socket, message, flags);
}

int sendmmsg(int socket, mmsghdr* messages, unsigned int count, int flags) {
    static auto* const real = next<int(int, mmsghdr*, unsigned int, int)>("sendmmsg");
    for (unsigned int index = 0; index < count; ++index) {
        const auto* address = static_cast<const sockaddr*>(messages[index].msg_hdr.msg_name);
        if (!isLoopback(address)) return refuseAddress(address);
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

}  // extern "C"
