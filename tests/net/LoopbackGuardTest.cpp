// The guard that every test program holds (tests/guard/LoopbackGuard.h). Whatever the tests below hand it
// goes nowhere should the guard fail: their sockets are bound to the loopback device, the queries go to a
// name server of the test's own, and the network settings to a socket of its own.
#include <arpa/inet.h>
#include <arpa/nameser.h>
#include <dlfcn.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <linux/vm_sockets.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netpacket/packet.h>
#include <resolv.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "tests/guard/LoopbackGuard.h"

namespace {

using loopback_guard::refused;

sockaddr_storage addressOf(const char* numeric, uint16_t port) {
    sockaddr_storage address{};
    auto* inet = reinterpret_cast<sockaddr_in*>(&address);
    auto* inet6 = reinterpret_cast<sockaddr_in6*>(&address);
    if (inet_pton(AF_INET, numeric, &inet->sin_addr) == 1) {
        inet->sin_family = AF_INET;
        inet->sin_port = htons(port);
    } else if (inet_pton(AF_INET6, numeric, &inet6->sin6_addr) == 1) {
        inet6->sin6_family = AF_INET6;
        inet6->sin6_port = htons(port);
    }
    return address;
}

// Bound to the loopback device, so that whatever the guard might let through goes out on loopback alone,
// or nowhere, and the test that shows the guard at work can never itself reach another machine.
struct Socket {
    explicit Socket(int family, int type, int protocol = 0)
        : descriptor(socket(family, type, protocol)),
          pinned(setsockopt(descriptor, SOL_SOCKET, SO_BINDTODEVICE, "lo", sizeof "lo") == 0) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() { close(descriptor); }
    /// Whether something arrived, without waiting for it.
    bool received() const {
        char byte = 0;
        return recv(descriptor, &byte, 1, MSG_DONTWAIT) >= 0;
    }
    int descriptor;
    bool pinned;
};

/// Whether the definition that the program and its libraries find for the name is one of this program's,
/// that is the guard's.
bool isTheGuards(const char* name) {
    Dl_info program{};
    Dl_info found{};
    void* definition = dlsym(RTLD_DEFAULT, name);
    return definition && dladdr(reinterpret_cast<void*>(&isTheGuards), &program) &&
           dladdr(definition, &found) && found.dli_fbase == program.dli_fbase;
}

TEST(LoopbackGuardTest, StandsInFrontOfEveryCallThatCouldReachAnotherMachine) {
    for (const char* name : {"socket",           "connect",        "send",
                             "sendto",           "sendmsg",        "sendmmsg",
                             "getaddrinfo",      "getaddrinfo_a",  "getnameinfo",
                             "gethostbyname",    "gethostbyname2", "gethostbyname_r",
                             "gethostbyname2_r", "gethostbyaddr",  "gethostbyaddr_r",
                             "res_query",        "res_search",     "res_querydomain",
                             "res_send",         "res_nquery",     "res_nsearch",
                             "res_nquerydomain", "res_nsend"}) {
        EXPECT_TRUE(isTheGuards(name)) << name;
    }
}

TEST(LoopbackGuardTest, RefusesAndCountsEveryConnectSendAndLookUpOffThisMachine) {
    // Past loopback, and to a name server on it, which would carry the query on.
    const std::pair<const char*, uint16_t> farPeers[] = {
        {"128.0.0.1", 39311},   {"126.0.0.1", 39311},        {"0.0.0.1", 39311}, {"254.0.0.1", 39311},
        {"2001:db8::1", 39311}, {"::ffff:192.0.2.1", 39311}, {"127.0.0.53", 53}, {"::1", 53}};
    for (const auto& [far, port] : farPeers) {
        const sockaddr_storage address = addressOf(far, port);
        const auto* peer = reinterpret_cast<const sockaddr*>(&address);
        const Socket stream(address.ss_family, SOCK_STREAM);
        const Socket datagram(address.ss_family, SOCK_DGRAM);
        ASSERT_TRUE(stream.pinned && datagram.pinned) << far << ": " << std::strerror(errno);
        const auto before = refused();
        EXPECT_EQ(connect(stream.descriptor, peer, sizeof address), -1) << far;
        EXPECT_EQ(errno, ENETUNREACH) << far;
        EXPECT_EQ(sendto(datagram.descriptor, "x", 1, 0, peer, sizeof address), -1) << far;
        msghdr message{.msg_name = const_cast<sockaddr*>(peer), .msg_namelen = sizeof address};
        EXPECT_EQ(sendmsg(datagram.descriptor, &message, 0), -1) << far;
        EXPECT_EQ(refused().connects, before.connects + 3) << far;
    }

    // Addresses of the families that no socket of the guard's can have: the link layer, a virtual machine's
    // host.
    sockaddr_ll link{
        .sll_family = AF_PACKET, .sll_protocol = htons(0x0800), .sll_ifindex = 1, .sll_halen = 6};
    sockaddr_vm host{.svm_family = AF_VSOCK, .svm_port = 39311, .svm_cid = VMADDR_CID_HOST};
    const std::pair<const sockaddr*, socklen_t> foreign[] = {
        {reinterpret_cast<const sockaddr*>(&link), sizeof link},
        {reinterpret_cast<const sockaddr*>(&host), sizeof host}};
    const Socket datagram(AF_INET, SOCK_DGRAM);
    ASSERT_TRUE(datagram.pinned);
    for (const auto& [peer, length] : foreign) {
        const auto before = refused();
        EXPECT_EQ(connect(datagram.descriptor, peer, length), -1) << peer->sa_family;
        EXPECT_EQ(sendto(datagram.descriptor, "x", 1, 0, peer, length), -1) << peer->sa_family;
        EXPECT_EQ(refused().connects, before.connects + 2) << peer->sa_family;
    }

    for (const char* name : {"game.example.com", "127.0.0.1.example.com", "x"}) {
        const auto before = refused().lookups;
        addrinfo* found = nullptr;
        EXPECT_EQ(getaddrinfo(name, "80", nullptr, &found), EAI_NONAME) << name;
        EXPECT_EQ(gethostbyname(name), nullptr) << name;
        EXPECT_EQ(refused().lookups, before + 2) << name;
    }
}

TEST(LoopbackGuardTest, LetsLoopbackAndNumericAddressesThrough) {
    const auto before = refused();
    for (const char* near : {"127.0.0.1", "localhost", "::1", "128.0.0.1"}) {
        addrinfo* found = nullptr;
        ASSERT_EQ(getaddrinfo(near, "80", nullptr, &found), 0) << near;
        freeaddrinfo(found);
    }

    const Socket listener(AF_INET, SOCK_STREAM);
    sockaddr_storage address = addressOf("127.0.0.1", 0);
    socklen_t length = sizeof(sockaddr_in);
    ASSERT_EQ(bind(listener.descriptor, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(listener.descriptor, 1), 0);
    ASSERT_EQ(getsockname(listener.descriptor, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const Socket client(AF_INET, SOCK_STREAM);
    EXPECT_EQ(connect(client.descriptor, reinterpret_cast<sockaddr*>(&address), length), 0);
    EXPECT_EQ(send(client.descriptor, "x", 1, 0), 1);
    EXPECT_EQ(refused().connects, before.connects);
    EXPECT_EQ(refused().lookups, before.lookups);
}

// A name server on loopback, the test's own: a query that got past the guard would arrive here.
struct NameServer {
    NameServer() : socket(AF_INET, SOCK_DGRAM) {
        address = addressOf("127.0.0.1", 0);
        socklen_t length = sizeof(sockaddr_in);
        bound = bind(socket.descriptor, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                getsockname(socket.descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    }
    /// Has the resolver state ask this server alone, once, and keep to it.
    void serve(struct __res_state& state) const {
        state.nscount = 1;
        std::memcpy(&state.nsaddr_list[0], &address, sizeof(sockaddr_in));
        state.retrans = 1;
        state.retry = 1;
        state.options |= RES_NORELOAD;
    }
    Socket socket;
    sockaddr_storage address;
    bool bound = false;
};

TEST(LoopbackGuardTest, RefusesAndCountsEveryQueryForANameServer) {
    const NameServer server;
    ASSERT_TRUE(server.bound && server.socket.pinned);
    ASSERT_EQ(res_init(), 0);
    server.serve(_res);
    struct __res_state state {};
    ASSERT_EQ(res_ninit(&state), 0);
    server.serve(state);
    unsigned char query[512];
    const int querySize =
        res_mkquery(QUERY, "far.example", C_IN, T_A, nullptr, 0, nullptr, query, sizeof query);
    ASSERT_GT(querySize, 0);

    unsigned char answer[512];
    const std::pair<const char*, std::function<int()>> calls[] = {
        {"res_query", [&] { return res_query("far.example", C_IN, T_A, answer, sizeof answer); }},
        {"res_search", [&] { return res_search("far", C_IN, T_AAAA, answer, sizeof answer); }},
        {"res_querydomain",
         [&] { return res_querydomain("far", "example", C_IN, T_A, answer, sizeof answer); }},
        {"res_send", [&] { return res_send(query, querySize, answer, sizeof answer); }},
        {"res_nquery", [&] { return res_nquery(&state, "localhost", C_IN, T_A, answer, sizeof answer); }},
        {"res_nsearch",
         [&] { return res_nsearch(&state, "far.example", C_IN, T_MX, answer, sizeof answer); }},
        {"res_nquerydomain",
         [&] { return res_nquerydomain(&state, "far", "example", C_IN, T_A, answer, sizeof answer); }},
        {"res_nsend", [&] { return res_nsend(&state, query, querySize, answer, sizeof answer); }},
    };
    for (const auto& [name, call] : calls) {
        const auto before = refused().lookups;
        EXPECT_EQ(call(), -1) << name;
        EXPECT_EQ(refused().lookups, before + 1) << name;
        EXPECT_FALSE(server.socket.received()) << name;
    }
    res_nclose(&state);
}

TEST(LoopbackGuardTest, AnswersAQueueOfLookUpsAsItsOwnLookUpDoes) {
    // The C library's own queue would look far names up with the name server that the system names.
    ASSERT_TRUE(isTheGuards("getaddrinfo_a"));
    gaicb far{.ar_name = "far.example", .ar_service = "80"};
    gaicb near{.ar_name = "127.0.0.1", .ar_service = "80"};
    gaicb* waited[] = {&far, nullptr, &near};
    auto before = refused().lookups;
    ASSERT_EQ(getaddrinfo_a(GAI_WAIT, waited, 3, nullptr), 0);
    EXPECT_EQ(gai_error(&far), EAI_NONAME);
    EXPECT_EQ(far.ar_result, nullptr);
    ASSERT_EQ(gai_error(&near), 0);
    ASSERT_NE(near.ar_result, nullptr);
    EXPECT_EQ(reinterpret_cast<const sockaddr_in*>(near.ar_result->ai_addr)->sin_addr.s_addr,
              htonl(0x7f000001));
    freeaddrinfo(near.ar_result);
    EXPECT_EQ(refused().lookups, before + 1);

    // Queued with no wait, the caller is told when the look-ups are done.
    static std::atomic<int> told{0};
    sigevent notification{};
    notification.sigev_notify = SIGEV_THREAD;
    notification.sigev_notify_function = [](sigval) { told.fetch_add(1); };
    gaicb later{.ar_name = "far.example"};
    gaicb* queued[] = {&later};
    before = refused().lookups;
    ASSERT_EQ(getaddrinfo_a(GAI_NOWAIT, queued, 1, &notification), 0);
    for (int wait = 0; wait < 500 && told.load() == 0; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(told.load(), 1);
    EXPECT_EQ(gai_error(&later), EAI_NONAME);
    EXPECT_EQ(refused().lookups, before + 1);
    EXPECT_EQ(getaddrinfo_a(GAI_WAIT + GAI_NOWAIT + 1, queued, 1, nullptr), EAI_SYSTEM);
}

TEST(LoopbackGuardTest, RefusesSocketsOfFamiliesThatNoAddressCheckCouldHold) {
    struct Kind {
        const char* name;
        int family, type, protocol;
        bool refused;
    };
    const Kind kinds[] = {
        {"link layer", AF_PACKET, SOCK_RAW, 0, true},
        {"link layer, datagrams", AF_PACKET, SOCK_DGRAM | SOCK_CLOEXEC, 0, true},
        {"the link layer's older form", AF_INET, SOCK_PACKET | SOCK_NONBLOCK, 0, true},
        {"virtual machines", AF_VSOCK, SOCK_STREAM, 0, true},
        {"cluster", AF_TIPC, SOCK_RDM, 0, true},
        {"firewall", AF_NETLINK, SOCK_RAW, NETLINK_NETFILTER, true},
        {"generic netlink: tunnels, wireless", AF_NETLINK, SOCK_RAW, NETLINK_GENERIC, true},
        {"IPsec", AF_NETLINK, SOCK_RAW, NETLINK_XFRM, true},
        {"local", AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, false},
        {"IPv4", AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0, false},
        {"IPv6", AF_INET6, SOCK_STREAM, 0, false},
        {"routing", AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE, false},
        {"device events", AF_NETLINK, SOCK_DGRAM, NETLINK_KOBJECT_UEVENT, false},
    };
    for (const Kind& kind : kinds) {
        const auto before = refused().sockets;
        const int descriptor = socket(kind.family, kind.type, kind.protocol);
        const int error = errno;
        if (descriptor >= 0) close(descriptor);
        if (kind.refused) {
            EXPECT_EQ(descriptor, -1) << kind.name;
            EXPECT_EQ(error, EAFNOSUPPORT) << kind.name;
            EXPECT_EQ(refused().sockets, before + 1) << kind.name;
        } else {
            EXPECT_GE(descriptor, 0) << kind.name << ": " << std::strerror(error);
            EXPECT_EQ(refused().sockets, before) << kind.name;
        }
    }
}

/// A routing message of the type that removes a route to 198.51.100.0/24, which no machine has.
std::vector<unsigned char> routingMessage(uint16_t type, uint16_t flags = NLM_F_REQUEST) {
    struct {
        nlmsghdr header;
        rtmsg route;
        rtattr destinationHeader;
        in_addr destination;
    } message{};
    message.header = {.nlmsg_len = sizeof message, .nlmsg_type = type, .nlmsg_flags = flags, .nlmsg_seq = 1};
    message.route = {.rtm_family = AF_INET, .rtm_dst_len = 24, .rtm_table = RT_TABLE_MAIN};
    message.destinationHeader = {.rta_len = RTA_LENGTH(sizeof(in_addr)), .rta_type = RTA_DST};
    inet_pton(AF_INET, "198.51.100.0", &message.destination);
    const auto* bytes = reinterpret_cast<const unsigned char*>(&message);
    return {bytes, bytes + sizeof message};
}

TEST(LoopbackGuardTest, RefusesRoutingMessagesThatWouldChangeTheNetwork) {
    // Sent to a second socket of the test's own rather than to the kernel, so that should the guard let a
    // message through, nothing acts on it.
    const Socket sender(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    const Socket receiver(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    sockaddr_nl own{.nl_family = AF_NETLINK};
    socklen_t length = sizeof own;
    ASSERT_EQ(bind(receiver.descriptor, reinterpret_cast<sockaddr*>(&own), sizeof own), 0);
    ASSERT_EQ(getsockname(receiver.descriptor, reinterpret_cast<sockaddr*>(&own), &length), 0);
    const auto* to = reinterpret_cast<const sockaddr*>(&own);

    for (const uint16_t type : {RTM_NEWLINK, RTM_DELLINK, RTM_SETLINK, RTM_NEWADDR, RTM_DELADDR, RTM_NEWROUTE,
                                RTM_DELROUTE, RTM_NEWRULE, RTM_NEWNEIGH, RTM_NEWQDISC}) {
        const auto change = routingMessage(type);
        const auto before = refused().changes;
        EXPECT_EQ(sendto(sender.descriptor, change.data(), change.size(), 0, to, sizeof own), -1) << type;
        EXPECT_EQ(errno, EPERM) << type;
        // In two pieces, the first of them the header alone.
        iovec pieces[] = {
            {const_cast<unsigned char*>(change.data()), sizeof(nlmsghdr)},
            {const_cast<unsigned char*>(change.data()) + sizeof(nlmsghdr), change.size() - sizeof(nlmsghdr)}};
        msghdr message{.msg_name = &own, .msg_namelen = sizeof own, .msg_iov = pieces, .msg_iovlen = 2};
        EXPECT_EQ(sendmsg(sender.descriptor, &message, 0), -1) << type;
        EXPECT_EQ(refused().changes, before + 2) << type;
    }

    // Behind a question in the same datagram, and on a socket whose address is set by its connect. Without
    // the right to change the network, which the kernel asks for a connect to another socket as well, the
    // sends with no address go to the kernel, which would refuse the change too.
    auto batch = routingMessage(RTM_GETROUTE);
    const auto change = routingMessage(RTM_NEWROUTE, NLM_F_REQUEST | NLM_F_CREATE);
    batch.insert(batch.end(), change.begin(), change.end());
    const auto before = refused().changes;
    EXPECT_EQ(sendto(sender.descriptor, batch.data(), batch.size(), 0, to, sizeof own), -1);
    if (connect(sender.descriptor, to, sizeof own) != 0) {
        ASSERT_EQ(errno, EPERM) << std::strerror(errno);
    }
    EXPECT_EQ(send(sender.descriptor, change.data(), change.size(), 0), -1);
    mmsghdr messages[] = {{.msg_hdr = {.msg_iov = nullptr, .msg_iovlen = 0}},
                          {.msg_hdr = {.msg_iov = nullptr, .msg_iovlen = 0}}};
    iovec whole{const_cast<unsigned char*>(change.data()), change.size()};
    messages[1].msg_hdr.msg_iov = &whole;
    messages[1].msg_hdr.msg_iovlen = 1;
    EXPECT_EQ(sendmmsg(sender.descriptor, messages, 2, 0), -1);
    EXPECT_EQ(refused().changes, before + 3);
    EXPECT_FALSE(receiver.received());

    // Questions go to the kernel and are answered.
    const Socket asking(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_ROUTE);
    const auto question = routingMessage(RTM_GETROUTE, NLM_F_REQUEST | NLM_F_DUMP);
    const sockaddr_nl kernel{.nl_family = AF_NETLINK};
    EXPECT_EQ(sendto(asking.descriptor, question.data(), question.size(), 0,
                     reinterpret_cast<const sockaddr*>(&kernel), sizeof kernel),
              static_cast<ssize_t>(question.size()));
    char reply[8192];
    EXPECT_GT(recv(asking.descriptor, reply, sizeof reply, 0), 0);
    EXPECT_EQ(refused().changes, before + 3);
}

}  // namespace
