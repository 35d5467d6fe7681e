// An answer settles the request it answers: the oldest of its kind still in flight, or the one it names.
#include <gtest/gtest.h>

#include "net/AwaitedAnswers.h"
#include "net/RequestsInFlight.h"
#include "net/protocol/ShopRecords.h"

namespace {

MessageBytes shopBuy(uint16_t offerId) {
    return encode(MSG_REQUEST_SHOP_BUY{{}, offerId});
}

MessageBytes mysteryBuy(uint8_t index) {
    return encode(MSG_REQUEST_MYSTERYSHOP_BUY{{}, index});
}

// Gives 0 when nothing was settled; the offers in these tests are all above 0.
uint16_t offerOf(const std::optional<MessageBytes>& sent) {
    return sent ? decode<MSG_REQUEST_SHOP_BUY>(*sent).offerId : 0;
}

// Sending times and expiry are given in milliseconds.
constexpr int64_t kQuietMs = int64_t{AwaitedAnswers::kQuietStepSeconds} * 1000;

TEST(RequestsInFlight, AnAnswerSettlesTheOldestOfItsKindWhateverCameBetween) {
    RequestsInFlight inFlight;
    inFlight.noteSent(shopBuy(7), 0);
    inFlight.noteSent(mysteryBuy(2), 100);
    inFlight.noteSent(shopBuy(9), 15'000);

    EXPECT_EQ(offerOf(inFlight.settle(MsgId::RequestShopBuy)), 7);
    EXPECT_EQ(offerOf(inFlight.settle(MsgId::RequestShopBuy)), 9);
    EXPECT_FALSE(inFlight.settle(MsgId::RequestShopBuy)) << "a third answer was not asked for";
    // The other kind of purchase, sent between the two, is untouched and still in flight.
    EXPECT_EQ(inFlight.size(), 1U);
}

TEST(RequestsInFlight, AnAnswerThatNamesItsRequestSettlesThatOne) {
    RequestsInFlight inFlight;
    inFlight.noteSent(mysteryBuy(1), 0);
    inFlight.noteSent(mysteryBuy(4), 0);
    // The condition picks index 4 although index 1 was sent first and is of the same kind.
    const auto settled = inFlight.settle(MsgId::RequestMysteryShopBuy, [](MessageView sent) {
        return decode<MSG_REQUEST_MYSTERYSHOP_BUY>(sent).index == 4;
    });
    ASSERT_TRUE(settled);
    EXPECT_EQ(decode<MSG_REQUEST_MYSTERYSHOP_BUY>(*settled).index, 4);
    // Index 1 kept its place and is now the oldest, so it is settled without a condition.
    EXPECT_EQ(decode<MSG_REQUEST_MYSTERYSHOP_BUY>(*inFlight.settle(MsgId::RequestMysteryShopBuy)).index, 1);
}

TEST(RequestsInFlight, ARequestUnansweredForTheQuietStepAndEveryRequestOfALostLinkAreLetGo) {
    RequestsInFlight inFlight;
    inFlight.noteSent(shopBuy(7), 0);
    inFlight.noteSent(shopBuy(9), 1000);
    inFlight.expire(kQuietMs - 1);
    EXPECT_EQ(inFlight.size(), 2U) << "an answer within the quiet step is still heard";
    // The request sent at 0 has now waited the full step and goes; the one sent at 1000 has waited
    // a second less and stays.
    inFlight.expire(kQuietMs);
    EXPECT_EQ(offerOf(inFlight.settle(MsgId::RequestShopBuy)), 9);

    inFlight.noteSent(shopBuy(3), kQuietMs);
    // Drops even a request sent at this very moment, since its age does not matter once the link
    // is lost.
    inFlight.forget();
    EXPECT_FALSE(inFlight.settle(MsgId::RequestShopBuy));
}

}  // namespace
