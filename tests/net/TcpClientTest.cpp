/*
 * Drives the TCP client against a peer on the loopback and checks how a byte stream becomes
 * messages again, how a link ends and what sending reports. A message starts with its length and
 * its id, two bytes each and the low byte first, and the length counts these four bytes too. Bytes
 * enter through arrive() and leave through pick(), where a link's end shows as one last message,
 * the closure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "net/tcp/CNetClient.h"
#include "tests/net/LoopbackPeer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const MessageBytes kBare{4, 0, 0x11, 0x27};
const MessageBytes kShort{7, 0, 0x12, 0x27, 1, 2, 3};
const MessageBytes kClosure{4, 0, 11, 0};

// The length 2048 is 0x0800, so 0x00 stands first and 0x08 second. One byte more is already a bad
// length below.
MessageBytes longest() {
    MessageBytes message(2048, 0xAB);
    message[0] = 0x00;
    message[1] = 0x08;
    return message;
}

MessageBytes joined(std::initializer_list<MessageBytes> parts) {
    MessageBytes all;
    for (const MessageBytes& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class TcpClient : public testing::Test {
protected:
    void SetUp() override {
        // By address: a bare root may have no hosts file to name the loopback.
        client->SetHost("127.0.0.1", peer.port());
        ASSERT_TRUE(client->Connect());
        ASSERT_EQ(client->GetStatus(), LinkStatus::Connected);
        peer.accept();
    }

    void arrive(MessageView bytes) { peer.write(bytes, client->descriptor()); }

    // Empty polls add nothing, so a list shorter than the number of polls also proves that no
    // further message followed.
    std::vector<MessageBytes> pick(int times = 10) {
        std::vector<MessageBytes> picked;
        while (times-- > 0) {
            if (const auto message = client->PickMsg()) {
                picked.emplace_back(message->bytes().begin(), message->bytes().end());
            }
        }
        return picked;
    }

    LoopbackPeer peer;
    std::unique_ptr<INetClient> client = CNetClient::CreateNew();
};

TEST_F(TcpClient, AStreamGivesTheSameMessagesByteByByteAndInOneBurst) {
    const MessageBytes stream = joined({kBare, longest(), kShort});

    arrive(stream);
    EXPECT_THAT(pick(1), ElementsAre(kBare));
    EXPECT_THAT(pick(), ElementsAre(longest(), kShort));

    std::vector<MessageBytes> trickled;
    for (const uint8_t& byte : stream) {
        arrive({&byte, 1});
        for (MessageBytes& message : pick(1)) trickled.push_back(std::move(message));
    }
    EXPECT_THAT(trickled, ElementsAre(kBare, longest(), kShort));
}

TEST_F(TcpClient, ABadLengthEndsTheLinkAfterTheMessagesBeforeIt) {
    // Lengths 0 and 3 are less than the four bytes of the head, and 0x0801 is 2049, one above the
    // longest.
    for (const MessageBytes& bad :
         {MessageBytes{0, 0, 1, 1}, MessageBytes{3, 0, 1, 1}, MessageBytes{0x01, 0x08, 1, 1}}) {
        arrive(joined({kShort, kBare, bad, kShort}));
        EXPECT_THAT(pick(), ElementsAre(kShort, kBare, kClosure));
        EXPECT_EQ(client->GetStatus(), LinkStatus::Closed);
        EXPECT_FALSE(client->SendMsg(kBare));

        // The same client connects again, and the next round expects its own messages first:
        // nothing from behind the bad length may be left over.
        ASSERT_TRUE(client->Connect());
        peer.accept();
    }
}

TEST_F(TcpClient, AMessageWithIdZeroIsSkipped) {
    arrive(joined({{5, 0, 0, 0, 9}, kShort}));
    EXPECT_THAT(pick(), ElementsAre(kShort));
}

TEST_F(TcpClient, WhatArrivedBeforeACloseIsDeliveredBeforeTheClosure) {
    // The last three bytes announce a message of 9 that is never completed, so it is not
    // delivered.
    arrive(joined({kShort, kBare, kShort, {9, 0, 1}}));
    peer.close(client->descriptor());

    EXPECT_THAT(pick(2), ElementsAre(kShort, kBare));
    EXPECT_FALSE(client->SendMsg(kBare));
    EXPECT_THAT(pick(1), ElementsAre(kShort));
    EXPECT_EQ(client->GetStatus(), LinkStatus::Connected);

    EXPECT_THAT(pick(), ElementsAre(kClosure));
    EXPECT_EQ(client->GetStatus(), LinkStatus::Closed);
}

TEST_F(TcpClient, SendsWholeMessagesOfAnyLength) {
    const MessageBytes twoPiecesAndARest = joined({longest(), longest(), kShort});
    EXPECT_TRUE(client->SendMsg(longest()));
    EXPECT_TRUE(client->SendMsg(twoPiecesAndARest));
    EXPECT_EQ(peer.read(client->descriptor()), joined({longest(), twoPiecesAndARest}));
}

TEST_F(TcpClient, SendingToAPeerThatHasGoneClosesTheLinkWithoutASignal) {
    // By default SIGPIPE ends the process, so a send that raised it would kill the test. The first
    // sends after the close may still succeed, hence the loop.
    std::signal(SIGPIPE, SIG_DFL);
    peer.close(client->descriptor());
    while (client->SendMsg(kShort)) continue;
    EXPECT_EQ(client->GetStatus(), LinkStatus::Closed);
    EXPECT_THAT(pick(), ElementsAre(kClosure));
}

// The peer reads nothing here, so the buffers fill until a send cannot go through at once.
TEST_F(TcpClient, ASendThatWouldBlockClosesTheLink) {
    while (client->SendMsg(longest())) continue;
    EXPECT_EQ(client->GetStatus(), LinkStatus::Closed);
}

TEST(TcpConnect, ARefusedConnectionLeavesTheClientUnconnected) {
    const auto deadEnd = localserver::Socket::reservePort();
    const auto client = CNetClient::CreateNew();
    client->SetHost("127.0.0.1", localserver::localPortOf(deadEnd.descriptor()));
    EXPECT_FALSE(client->Connect());
    EXPECT_EQ(client->GetStatus(), LinkStatus::NeverConnected);
    EXPECT_FALSE(client->PickMsg());
    EXPECT_FALSE(client->SendMsg(kBare));
}

}  // namespace
