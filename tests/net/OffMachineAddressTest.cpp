// Answers that name servers off this machine: the game goes where they say, and the tests' guard stops it
// at the connect or the look-up, so that no test ever calls on a stranger.

#include "net/protocol/LoginRecords.h"
#include "tests/guard/LoopbackGuard.h"
#include "tests/support/GameTest.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using loopback_guard::refused;

class OffMachineAddressTest : public GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(launch()); }

    // Waits for the guard's counts to reach the given totals, then for the dialog that the player
    // gets. The counts keep running, so callers pass a reading taken beforehand plus the refusals
    // they expect.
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
    // The login stopped at the game information, so the next step was never sent.
    EXPECT_EQ(server().count(MsgId::RequestDeviceLogin), 0U);
}

TEST_F(OffMachineAddressTest, AGameServerOffThisMachineIsStoppedWhetherNumberedOrNamed) {
    const auto sendTheGameTo = [&](std::string_view address) {
        // The address is captured by value because the change is applied later, when the server
        // answers; the view stays valid since the callers pass literals.
        server().alter<MSG_RESP_DEVICE_LOGIN>([=](auto& answer) { answer.address = address; });
    };
    sendTheGameTo("128.0.0.1");
    auto before = refused();
    ASSERT_TRUE(touchToLogIn());
    // A numbered address needs no look-up and is stopped at the connect.
    expectStoppedAndLinkLost(before.connects + 1, before.lookups);

    sendTheGameTo("far.example");
    // A fresh reading, since the first half has already raised the connects.
    before = refused();
    ASSERT_TRUE(tapText("Reconnect"));
    // A name is stopped one step earlier, at the look-up, so the connects need not rise.
    expectStoppedAndLinkLost(before.connects, before.lookups + 1);
    EXPECT_EQ(server().count(MsgId::RequestEnterGame), 0U);
}

}  // namespace
