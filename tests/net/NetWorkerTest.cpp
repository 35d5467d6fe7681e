/*
 * Drives the one shared NetWorker against a peer on this machine and compares the bytes that come
 * out of its send queue. SendMsg only queues; Progress sends, so a test queues first and then
 * pumps. Because the worker outlives each test, the fixture connects before and disconnects after
 * every one. The handler table is checked separately, without a link.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/NetWorker.h"
#include "tests/net/LoopbackPeer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SendQueue : public testing::Test {
protected:
    void SetUp() override { connect(); }
    void TearDown() override { link.DisConnect(); }

    void connect() {
        // The port carries an extra bit above its sixteen, and the link must still reach the peer.
        ASSERT_TRUE(link.Connect("127.0.0.1", 0x10000 + peer.port()));
        peer.accept();
    }

    MessageBytes pump(int limit = 10) {
        link.Progress(limit);
        return peer.read(link.socketDescriptor());
    }

    NetWorker& link = *NetWorker::Instance();
    LoopbackPeer peer;
};

TEST_F(SendQueue, OnlyWholeBlocksOfTheBodyAreEnciphered) {
    // The body has 13 bytes: the first 8 make one block, and the last 5 stay plain, as does the
    // head.
    link.SendMsg(MessageBytes{17, 0, 0x3D, 0x28, 'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 1, 2, 3, 4, 5});
    // The block is what `openssl enc -des-ecb` makes of "abcdefgh" with the default key.
    EXPECT_THAT(pump(), ElementsAre(17, 0, 0x3D, 0x28, 0xc7, 0x48, 0x5e, 0x20, 0x10, 0x68, 0xc2, 0x90, 1, 2,
                                    3, 4, 5));
}

TEST_F(SendQueue, TheLoginChainAndTheReportsTravelPlain) {
    for (int id : {1003, 1005, 8700, 10100, 12001, 12002}) {
        // Nine bytes hold a whole block, so enciphering would show.
        const MessageBytes request = framed(MsgId{static_cast<uint16_t>(id)}, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        link.SendMsg(request);
        EXPECT_EQ(pump(), request) << id;
    }
}

TEST_F(SendQueue, AFrameSendsTheOldestRequestsUpToItsLimit) {
    for (uint8_t id = 1; id <= 6; ++id) link.SendMsg(MessageBytes{4, 0, id, 0});
    // A negative limit sends nothing, a positive one at most that many messages, and 0 all that
    // are left.
    EXPECT_THAT(pump(-1), IsEmpty());
    EXPECT_THAT(pump(2), ElementsAre(4, 0, 1, 0, 4, 0, 2, 0));
    EXPECT_THAT(pump(1), ElementsAre(4, 0, 3, 0));
    EXPECT_THAT(pump(0), ElementsAre(4, 0, 4, 0, 4, 0, 5, 0, 4, 0, 6, 0));
}

TEST_F(SendQueue, NothingSurvivesADisconnection) {
    EXPECT_TRUE(link.SendMsg(MessageBytes{4, 0, 1, 0}));
    link.DisConnect();
    EXPECT_FALSE(link.SendMsg(MessageBytes{4, 0, 2, 0}));
    connect();
    EXPECT_THAT(pump(), IsEmpty());
}

TEST_F(SendQueue, AMessageThatLiesAboutItsLengthIsRefused) {
    // The head must give the true size of 4: 9 is too long, 3 too short.
    EXPECT_FALSE(link.SendMsg(MessageBytes{9, 0, 1, 0}));
    EXPECT_FALSE(link.SendMsg(MessageBytes{3, 0, 1, 0}));
}

TEST(Dispatch, EveryAnswerOfTheCatalogueHasAHandlerAndTheClosureNone) {
    NetWorker& link = *NetWorker::Instance();
    // Registering a second time must leave the same table.
    for (int registration = 0; registration < 2; ++registration) {
        EXPECT_TRUE(link.Init());
        int handled = 0;
        // The counter is an int because a 16-bit one would wrap at 65535 and never end the loop.
        for (int id = 0; id <= UINT16_MAX; ++id) handled += link.hasHandler(MsgId{static_cast<uint16_t>(id)});
        EXPECT_EQ(handled, 131);
        EXPECT_FALSE(link.hasHandler(MsgId::ConnectionClosed));
    }
}

}  // namespace
