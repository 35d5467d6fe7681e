// After a reconnect every count that a screen shows comes from the server again, also when an answer was
// lost with the link.

#include "net/protocol/ShopRecords.h"
#include "tests/shop/SpendingTest.h"

namespace {

constexpr const char* kLinkLost = "The connection was lost.";

class FreshCounts : public SpendingTest {
protected:
    /// The answer goes out half-way, then the link drops; the player reconnects.
    void loseTheAnswer(MsgId answer, const std::function<void()>& ask) {
        server().cutOff(answer);
        ask();
        ASSERT_TRUE(waitText(kLinkLost));
        ASSERT_TRUE(tapText("Reconnect"));
        ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
        wait(1);
        closePopups();
    }
};

TEST_F(FreshCounts, ACutPurchaseIsCountedAsTheServerCountedIt) {
    constexpr engine::Vec2 kBuyStamina{535, 690};
    tap({303, 928});
    waitMenu(MenuState::Shop);
    wait(1);
    EXPECT_TRUE(seesText("Left today: 6"));
    loseTheAnswer(MsgId::RespShopBuy, [&] { tap(kBuyStamina); });
    dump();
    EXPECT_TRUE(seesText("Left today: 5"));
}

}  // namespace
