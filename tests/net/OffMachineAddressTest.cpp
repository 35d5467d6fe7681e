// Answers that name servers off this machine: the game goes where they say, and the tests' guard stops it
// at the connect or the look-up, so that no test ever calls on a stranger.
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

#include "net/protocol/LoginRecords.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoopbackGuard.h"
#include "ui/popups/CTipLayerCenter.h"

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
    explicit Socket(int family, int type)
        : descriptor(socket(family, type, 0)),
          pinned(setsockopt(descriptor, SOL_SOCKET, SO_BINDTODEVICE, "lo", sizeof "lo") == 0) {}
    ~Socket() { close(descriptor); }
    int descriptor;
    bool pinned;
};

TEST(LoopbackGuardTest, RefusesAndCountsEveryConnectSendAndLookUpOffThisMachine) {
    for (const char* far :
         {"128.0.0.1", "126.0.0.1", "0.0.0.1", "254.0.0.1", "2001:db8::1", "::ffff:192.0.2.1"}) {
        const sockaddr_storage address = addressOf(far, 39311);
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
    EXPECT_EQ(refused().connects, before.connects);
    EXPECT_EQ(refused().lookups, before.lookups);
}

class OffMachineAddressTest : public GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(launch()); }

    void expectStoppedAndLinkLost(uint64_t connects, uint64_t lookups) {
        EXPECT_TRUE(waitUntil([&] { return refused().connects >= connects && refused().lookups >= lookups; },
                              "the guard's refusal", 30));
        EXPECT_TRUE(waitUntil([] { return popups().isShown(PopupKind::ConnectionFailure); },
                              "the connection-failure dialog", 30));
    }
};

TEST_F(OffMachineAddressTest, AGameInformationAddressOffThisMachineIsStopped) {
    server().alter<MSG_RESP_MID_LOGIN_QZ>([](auto& answer) {
        answer.serverCount = 1;
        answer.gameInfoUrlList[0] = "http://128.0.0.1:39311/game_info_1.xml";
    });
    const auto before = refused();
    ASSERT_TRUE(touchToLogIn());
    expectStoppedAndLinkLost(before.connects + 1, before.lookups);
    EXPECT_EQ(server().count(MsgId::RequestDeviceLogin), 0U);
}

TEST_F(OffMachineAddressTest, AGameServerOffThisMachineIsStoppedWhetherNumberedOrNamed) {
    const auto sendTheGameTo = [&](std::string_view address) {
        server().alter<MSG_RESP_DEVICE_LOGIN>([=](auto& answer) { answer.address = address; });
    };
    sendTheGameTo("128.0.0.1");
    auto before = refused();
    ASSERT_TRUE(touchToLogIn());
    expectStoppedAndLinkLost(before.connects + 1, before.lookups);

    sendTheGameTo("far.example");
    before = refused();
    ASSERT_TRUE(tapText("Reconnect"));
    expectStoppedAndLinkLost(before.connects, before.lookups + 1);
    EXPECT_EQ(server().count(MsgId::RequestEnterGame), 0U);
}

}  // namespace
