// A screen that stays open while the link is lost and found again shows the server's figures after Reconnect,
// also when the answer that would have changed them was cut off halfway.
#include "localserver/families/MailFamily.h"
#include "tests/heroes/HeroScreenTest.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using localserver::Game;

constexpr uint16_t kUnicornFragment = 10095;
// The second figure of the "owned/needed" text on the fragment list. openFragments() hands out
// twice as many, 80.
constexpr int kFragmentsNeeded = 40;
constexpr TextId kOnlineRewardReady{40687};

// Declared ahead because the two types need each other: CutAnswer's functions take the fixture,
// and the fixture's base takes CutAnswer as its parameter.
class FreshOpenScreen;

/// A screen, what to do there with the answer cut off, and how to see that it shows the server's figures.
struct CutAnswer {
    // Becomes part of the test's name, so it must be unique and hold only letters and digits, as
    // GoogleTest demands.
    const char* name;
    MsgId answer;
    // The screen that must be on show again after the reconnect, checked before any figure is.
    MenuState screen;
    // These are plain function pointers, so the lambdas in the table cannot capture and get all
    // they need through the fixture.
    void (*open)(FreshOpenScreen&);
    void (*ask)(FreshOpenScreen&);
    void (*expectServersFigures)(FreshOpenScreen&);
};

class FreshOpenScreen : public HeroScreenTest, public testing::WithParamInterface<CutAnswer> {
public:
    // Reads one value out of the server's game. It hides the base fixture's onServer(), which
    // changes the game and returns nothing. Value is deduced from a function pointer, which a
    // lambda does not match by itself; callers therefore put a plus before theirs to convert it.
    template <class Value>
    Value onServer(Value (*read)(Game&)) {
        Value value{};
        server().withGame([&](Game& game) { value = read(game); });
        return value;
    }

    void openFragments() {
        // The fragments are given before the list is opened, so the list can already offer the
        // fusion.
        server().withGame([](Game& game) { addItem(game, kUnicornFragment, 2 * kFragmentsNeeded); });
        openList();
        tapText("Fragments");
    }

    void openRefining() {
        openList();
        tapPicture("HeroOperation_Refing.png");
        waitMenu(MenuState::Refining);
    }

    void refineSome() {
        tap({108, 155});  // the automatic pick
        tapPicture("NormalRefingbtn.png");
        // The question does not have to come up, so it is confirmed only if it is there.
        if (popups().isShown(PopupKind::MessageBox)) tapText("OK");
    }

    void openMail() {
        tapPicture("HomeBuildBtn_5.png");
        waitMenu(MenuState::Mail);
    }

    void openLoginRewards() {
        tapPicture("HomeTopBtn_4.png");
        waitMenu(MenuState::Achievements);
        wait(1);
    }

    // Static, so that the table's checks can call it without using the fixture they are given.
    static int timesClaimOffered() { return timesOnScreen("Claim"); }

    /// The link drops on the cut answer; Reconnect brings the player back to the same screen.
    void reconnect() {
        // A failed assertion leaves only this function. The test body then goes on to its own
        // check of the screen, which stops it if the player did not get back.
        ASSERT_TRUE(waitText(kLinkLost));
        ASSERT_TRUE(tapText("Reconnect"));
        ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
        wait(2);
        // Whatever opened on the way back would otherwise cover the screen that is checked next.
        closePopups();
    }
};

TEST_P(FreshOpenScreen, ShowsTheServersFiguresAfterReconnect) {
    const CutAnswer& cut = GetParam();
    cut.open(*this);
    // The cut is set only after the screen is open, so that it falls on the answer to ask() and
    // not on the way there.
    server().cutOff(cut.answer);
    cut.ask(*this);
    reconnect();
    ASSERT_EQ(mainMenu()->getLayerState(), cut.screen);
    cut.expectServersFigures(*this);
    if (HasFailure()) dump();
}

const CutAnswer kCuts[]{
    {.name = "FusionOnTheFragmentList",
     .answer = MsgId::RespFusion,
     .screen = MenuState::HeroList,
     .open = [](FreshOpenScreen& test) { test.openFragments(); },
     .ask =
         [](FreshOpenScreen& test) {
             test.tap({543, 680});
         },
     .expectServersFigures =
         [](FreshOpenScreen& test) {
             // The expected number is read from the server after the reconnect, so it includes
             // whatever the cut request changed there. With 80 pieces left the list would have to
             // show "80/40".
             const auto pieces =
                 test.onServer(+[](Game& game) { return int{itemCount(game, kUnicornFragment)}; });
             EXPECT_TRUE(desktop::Driver::seesText(formatString("%d/%d", pieces, kFragmentsNeeded)));
         }},
    {.name = "RefiningOnItsScreen",
     .answer = MsgId::RespSacrificeHero,
     .screen = MenuState::Refining,
     .open = [](FreshOpenScreen& test) { test.openRefining(); },
     .ask = [](FreshOpenScreen& test) { test.refineSome(); },
     .expectServersFigures =
         [](FreshOpenScreen& test) {
             const auto heroes = test.onServer(+[](Game& game) { return game.player.heroes.size(); });
             // The client's own hero count is compared too, since the cut answer is the one that
             // would have told it which heroes are gone.
             EXPECT_EQ(player().getHeroInfoNums(), heroes) << "the refined heroes are gone here too";
             const auto jade = test.onServer(+[](Game& game) { return int{game.player.base.godJade}; });
             test.wait(2);  // the figure rolls
             EXPECT_TRUE(desktop::Driver::seesText(std::to_string(jade)));
         }},
    {.name = "MailClaimOnTheList",
     .answer = MsgId::RespMailReceive,
     .screen = MenuState::Mail,
     .open = [](FreshOpenScreen& test) { test.openMail(); },
     .ask =
         [](FreshOpenScreen& test) {
             test.tapText("Sorry for the wait");
             test.tapText("Claim");
         },
     .expectServersFigures =
         [](FreshOpenScreen&) {
             EXPECT_FALSE(desktop::Driver::seesPicture("battleIcon_3.png")) << "the parcel has been received";
         }},
    {.name = "OnlineRewardOnTheHomePage",
     .answer = MsgId::RespObtainOnlineReward,
     .screen = MenuState::Home,
     .open = [](FreshOpenScreen& test) { ASSERT_TRUE(test.waitText(textOf(kOnlineRewardReady))); },
     .ask =
         [](FreshOpenScreen& test) {
             test.tapPicture("HomeTopBtn_1.png");
             test.tapText("Claim");
         },
     .expectServersFigures =
         [](FreshOpenScreen&) {
             EXPECT_FALSE(desktop::Driver::seesText(textOf(kOnlineRewardReady)))
                 << "the next reward is counted down";
         }},
    {.name = "LoginRewardOnItsList",
     .answer = MsgId::RespLastsLoginReward,
     .screen = MenuState::Achievements,
     .open =
         [](FreshOpenScreen& test) {
             test.openLoginRewards();
             // Two claims are offered before and one after. Exactly one must go, which shows that
             // the claim counted although its answer was lost.
             ASSERT_EQ(FreshOpenScreen::timesClaimOffered(), 2) << "the veteran's days 2 and 3";
         },
     .ask = [](FreshOpenScreen& test) { test.tapText("Claim"); },
     .expectServersFigures = [](FreshOpenScreen&) { EXPECT_EQ(FreshOpenScreen::timesClaimOffered(), 1); }},
};

// Names each case after its entry in the table instead of its index.
INSTANTIATE_TEST_SUITE_P(HeroesAndHome, FreshOpenScreen, testing::ValuesIn(kCuts),
                         [](const testing::TestParamInfo<CutAnswer>& info) { return info.param.name; });

}  // namespace
