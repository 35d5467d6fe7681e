// After a reconnect every count that a screen shows comes from the server again: also when the answer that
// would have changed it was lost with the link, and when the server's counts went on while the link was down;
// on a screen opened again, and at once on one that stayed open.

#include "home/CMainMenu.h"
#include "localserver/game/Game.h"
#include "net/protocol/ShopRecords.h"
#include "shop/activities/CActivitiesMain.h"
#include "tests/shop/SpendingTest.h"

namespace {

using localserver::Game;

class FreshCounts;

/// A count that a screen shows, and how the server comes to count otherwise than the client believes.
struct StaleCount {
    const char* name;
    void (*open)(FreshCounts&);
    /// Either loses the answer to what it asks, or changes the server while the link is down.
    void (*diverge)(FreshCounts&);
    /// Whether the screen shows the server's count.
    bool (*showsServersCount)();
    /// Whether the screen stays open across a reconnect.
    bool staysOpen = false;
};

class FreshCounts : public SpendingTest, public testing::WithParamInterface<StaleCount> {
public:
    using Driver::tap;
    using Driver::tapPicture;
    using Driver::tapText;
    using Driver::wait;

    /// The answer goes out half-way, then the link drops; the player reconnects.
    void loseTheAnswer(MsgId answer, const std::function<void()>& ask) {
        server().cutOff(answer);
        ask();
        reconnect();
    }

    void changeWhileAway(const std::function<void(Game&)>& change) {
        server().dropLink();
        server().withGame(change);
        reconnect();
    }

    void openShop(std::string_view tab) {
        tapPicture("MainBtn_4.png");
        waitMenu(MenuState::Shop);
        tapText(tab);
        wait(1);
    }

    void openFromHome(std::string_view building, MenuState screen) {
        tapPicture(building);
        waitMenu(screen);
        wait(1);
    }

    void openActivity(ActivityPage page) {
        mainMenu()->setLayerState(MenuState::Activities);
        mainMenu()->getActivitiesMain()->setContentShow(page);
        waitMenu(MenuState::Activities);
        wait(1);
    }

protected:
    bool m_goesHomeAfterReconnect = true;

private:
    void reconnect() {
        ASSERT_TRUE(waitText(kLinkLost));
        ASSERT_TRUE(tapText("Reconnect"));
        ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
        wait(1);
        closePopups();
        if (!m_goesHomeAfterReconnect) return;
        tapPicture("MainBtn_1.png");
        waitMenu(MenuState::Home);
    }
};

TEST_P(FreshCounts, AfterAReconnectTheReopenedScreenShowsTheServersCount) {
    GetParam().open(*this);
    GetParam().diverge(*this);
    GetParam().open(*this);
    EXPECT_TRUE(GetParam().showsServersCount());
    if (HasFailure()) dump();
}

const StaleCount kCounts[]{
    {.name = "StaminaPurchases",
     .open = [](FreshCounts& test) { test.openShop("Items"); },
     .diverge =
         [](FreshCounts& test) { test.loseTheAnswer(MsgId::RespShopBuy, [&] {
                                     test.tap({535, 690});
                                 }); },
     .showsServersCount = [] { return desktop::Driver::seesText("Left today: 5"); },
     .staysOpen = true},
    {.name = "ItemPurchases",
     .open = [](FreshCounts& test) { test.openShop("Items"); },
     .diverge =
         [](FreshCounts& test) {
             test.changeWhileAway([](Game& game) {
                 for (int purchase = 0; purchase < 3; ++purchase)
                     game.handle(encode(MSG_REQUEST_SHOP_BUY{{}, 2}));
             });
         },
     .showsServersCount = [] { return desktop::Driver::seesText("Left today: 7"); },
     .staysOpen = true},
    {.name = "MysteryExchanges",
     .open = [](FreshCounts& test) { test.openShop("Mystery"); },
     .diverge =
         [](FreshCounts& test) {
             test.loseTheAnswer(MsgId::RespMysteryShopBuy, [&] {
                 test.tap({540, 620});
                 test.tapText("OK");
             });
         },
     .showsServersCount = [] { return desktop::Driver::seesPicture("AlreadyExtrange.png"); },
     .staysOpen = true},
    // The server restocks, so the entry sold out before is on offer again.
    {.name = "MysteryRefreshes",
     .open = [](FreshCounts& test) { test.openShop("Mystery"); },
     .diverge =
         [](FreshCounts& test) {
             test.tap({540, 620});
             test.tapText("OK");
             test.tapText("OK");
             test.loseTheAnswer(MsgId::RespMysteryShopInfo, [&] { test.tap({550, 140}); });
         },
     .showsServersCount =
         [] {
             return desktop::Driver::seesText("In stock") &&
                    !desktop::Driver::seesPicture("AlreadyExtrange.png");
         },
     .staysOpen = true},
    // A free draw counts towards the guaranteed one: 8 more after it, where 9 were before.
    {.name = "DrawsUntilGuaranteed",
     .open = [](FreshCounts& test) { test.openShop("Summon"); },
     .diverge =
         [](FreshCounts& test) {
             test.loseTheAnswer(MsgId::RespRandom, [&] { test.tapPicture("egg_Diamond.png"); });
         },
     .showsServersCount = [] { return timesOnScreen("8") == 1 && timesOnScreen("9") == 0; },
     .staysOpen = true},
    // The bag's first row is the gold key, used with the gold box: each of the 50 owned goes down to 49.
    {.name = "BagItemCounts",
     .open = [](FreshCounts& test) { test.openFromHome("MainBtn_5.png", MenuState::ItemBag); },
     .diverge =
         [](FreshCounts& test) { test.loseTheAnswer(MsgId::RespItemUse, [&] {
                                     test.tap({522, 643});
                                 }); },
     .showsServersCount = [] { return timesOnScreen("49") == 2; },
     .staysOpen = true},
    {.name = "OpenServerClaims",
     .open = [](FreshCounts& test) { test.openActivity(ActivityPage::OpenServerReward); },
     .diverge =
         [](FreshCounts& test) {
             test.loseTheAnswer(MsgId::RespOpenSrvAwrardReceive, [&] { test.tap({545, 286}); });
         },
     .showsServersCount =
         [] {
             return desktop::Driver::seesPicture("ReciveTex.png") &&
                    !desktop::Driver::seesPicture("ReciveBtn.png");
         },
     .staysOpen = true},
    {.name = "MoneyTreeShakes",
     .open =
         [](FreshCounts& test) {
             test.tap({460, 928});
             test.wait(1);
         },
     .diverge =
         [](FreshCounts& test) {
             test.loseTheAnswer(MsgId::RespObtainMoney, [&] { test.tapText("Shake"); });
         },
     .showsServersCount = [] { return desktop::Driver::seesText("Shakes left today: 11/12"); }},
    {.name = "TowerAttempts",
     .open = [](FreshCounts& test) { test.openFromHome("HomeBuildBtn_1.png", MenuState::Tower); },
     .diverge =
         [](FreshCounts& test) { test.changeWhileAway([](Game& game) { game.player.base.towerPlays = 2; }); },
     .showsServersCount = [] { return timesOnScreen("Heart_Empty.png") == 2; }},
    {.name = "WorldBossChallenges",
     .open = [](FreshCounts& test) { test.openFromHome("HomeBuildBtn_2.png", MenuState::WorldBoss); },
     .diverge =
         [](FreshCounts& test) {
             test.changeWhileAway([](Game& game) { game.player.base.bossChallenges = 1; });
         },
     // one more stands on the fight button
     .showsServersCount = [] { return timesOnScreen("icon_customs.png") == 2; }},
};

INSTANTIATE_TEST_SUITE_P(, FreshCounts, testing::ValuesIn(kCounts),
                         [](const testing::TestParamInfo<StaleCount>& info) { return info.param.name; });

class FreshCountsOnOpenScreen : public FreshCounts {};

TEST_P(FreshCountsOnOpenScreen, AScreenLeftOpenShowsTheServersCountOnceReconnected) {
    m_goesHomeAfterReconnect = false;
    GetParam().open(*this);
    GetParam().diverge(*this);
    EXPECT_TRUE(GetParam().showsServersCount());
    if (HasFailure()) dump();
}

std::vector<StaleCount> screensThatStayOpen() {
    std::vector<StaleCount> open;
    std::ranges::copy_if(kCounts, std::back_inserter(open), &StaleCount::staysOpen);
    return open;
}

INSTANTIATE_TEST_SUITE_P(, FreshCountsOnOpenScreen, testing::ValuesIn(screensThatStayOpen()),
                         [](const testing::TestParamInfo<StaleCount>& info) { return info.param.name; });

}  // namespace
