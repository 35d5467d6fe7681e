/*
 * Pins down the byte layout of messages in both directions: records encoded to bytes, and bytes
 * decoded into records when they are too short or claim too much. Two sample records supply the
 * fields. The expected bytes are written out by hand: two bytes of length, two of id, then the
 * body, low byte first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/protocol/Message.h"

namespace {

using testing::ElementsAre;

struct [[gnu::packed]] SampleAnswer : Response<MsgId::RespSellHero> {
    uint8_t count = 0;
    WireArray<uint32_t, 3> idList;
    FixedText<4> name;
    Unused<7> unused;
    int32_t amount = 7;

    auto ids() const { return counted(idList, count); }
};
// The head takes 4 bytes and the fields 1 + 12 + 4 + 7 + 4, so any padding would break the sum.
static_assert(sizeof(SampleAnswer) == 32);

struct [[gnu::packed]] SampleRequest : SequencedRequest<MsgId::RequestRandom> {
    uint8_t kind;
    uint16_t id;
};

TEST(Message, EncodesPackedLittleEndianWithItsLength) {
    SampleRequest request{{}, 2, 0x1234};
    request.sequence = 0x01020304;
    EXPECT_THAT(encode(request), ElementsAre(11, 0, 0x3D, 0x28, 4, 3, 2, 1, 2, 0x34, 0x12));
    EXPECT_EQ(uint16_t{request.id}, 0x1234);
}

TEST(Message, RawBytesAreFramedAsARecordWouldBe) {
    SampleRequest request{{}, 2, 0x1234};
    request.sequence = 0x01020304;
    EXPECT_EQ(framed(MsgId::RequestRandom, {4, 3, 2, 1, 2, 0x34, 0x12}), encode(request));
    MessageBytes header(3, 0xEE);
    writeHead(header, {9, MsgId::RespSellHero});  // no room: left alone
    EXPECT_THAT(header, ElementsAre(0xEE, 0xEE, 0xEE));
}

TEST(Message, AShortMessageReadsZerosAndOnlyItsWholeEntries) {
    const MessageBytes bytes{11, 0, 0x46, 0x28, 3, 1, 1, 0, 0, 9, 9};
    const auto answer = decode<SampleAnswer>(bytes);
    // The count claims 3, but only one whole entry follows: 1 + 256 = 257. The cut-off amount
    // reads 0, not its default 7.
    EXPECT_THAT(answer.ids(), ElementsAre(257u));
    EXPECT_EQ(int32_t{answer.amount}, 0);
    EXPECT_TRUE(answer.name.empty());
}

TEST(Message, CountsAndTextsEndAtTheirRoom) {
    MessageBytes bytes(100, 'x');
    writeHead(bytes, {100, headOf(bytes).id});
    const auto answer = decode<SampleAnswer>(bytes);
    // The count byte is 'x', 120, and is held to the array's 3 places.
    EXPECT_EQ(answer.ids().size(), 3u);
    EXPECT_EQ(answer.name.view(), "xxxx");
}

TEST(Message, AppendStopsAtTheRoom) {
    SampleAnswer answer;
    for (uint32_t id : {5, 6, 7}) EXPECT_TRUE(answer.idList.append(answer.count, id));
    EXPECT_FALSE(answer.idList.append(answer.count, 8));
    EXPECT_THAT(answer.ids(), ElementsAre(5u, 6u, 7u));
}

TEST(Message, TextIsCutAtACharacterBoundary) {
    EXPECT_EQ(FixedText<4>("abcdef").view(), "abc");
    // Each character takes 3 bytes and one byte is kept for the terminator, so the second would
    // need a sixth free byte.
    EXPECT_EQ(FixedText<6>("英雄").view(), "英");
    EXPECT_EQ(FixedText<6>::unterminated("英雄传").view(), "英雄");
}

}  // namespace
