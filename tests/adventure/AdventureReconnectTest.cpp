// An answer lost with the link in the adventure modes: after Reconnect every check that decides whether the
// player may play or must pay goes by what the server says was bought, and every figure that a screen shows,
// on the screen that stayed open or on one opened again, is the server's.

#include "adventure/tower/CClimbTower.h"
#include "data/player/CPlayer.h"
#include "framework/CGameManager.h"
#include "localserver/families/BattleFamily.h"
#include "localserver/game/Game.h"
#include "net/protocol/ProgressAnswers.h"
#include "tests/adventure/AdventureTest.h"

namespace {

using localserver::Game;

constexpr std::string_view kEliteStage = "Barn Owl's Lair";
constexpr std::string_view kBossFight = "SuperBossFont_2.png";
constexpr float kSecondOfferPatience = 20;

class ReconnectTest;

/// A mode whose attempts have run out, and how the player buys one and then plays it.
struct BoughtAttempt {
    const char* name;
    MsgId purchase;
    MsgId purchaseAnswer;
    /// Uses up the day's attempts, and opens the mode's screen.
    void (*runOut)(ReconnectTest&);
    /// Asks to play, and accepts the offer to buy an attempt.
    void (*buy)(ReconnectTest&);
    /// Asks to play again.
    void (*play)(ReconnectTest&);
    /// Whether the game has gone on into the battle, or towards it.
    bool (*plays)(ReconnectTest&);
};

/// A figure that a screen shows, and how its answer is lost.
struct ShownFigure {
    const char* name;
    void (*open)(ReconnectTest&);
    void (*loseAnAnswer)(ReconnectTest&);
    /// Whether the screen shows what the server has.
    bool (*showsServersFigure)();
};

enum class AfterReconnect { StaysOpen, OpenedAgain };

class ReconnectTest : public AdventureTest {
public:
    using AdventureTest::activeStageShows;
    using AdventureTest::loseTheAnswer;
    using AdventureTest::openTab;
    using AdventureTest::openTower;
    using AdventureTest::openVault;
    using AdventureTest::push;
    using AdventureTest::tapBuyMoreOf;
    using AdventureTest::tapMarkedFigure;
    using Driver::tap;
    using Driver::tapPicture;
    using Driver::tapText;
    using Driver::wait;
    using Driver::waitMenu;

    int32_t serverDiamonds() {
        int32_t diamonds = 0;
        server().withGame([&](Game& game) { diamonds = game.player.base.credit; });
        return diamonds;
    }

    /// Wins the first vault stage as often as the day allows, as far as the server is concerned, which then
    /// tells its new schedule.
    void useUpVaultAttempts() {
        server().withGame([](Game& game) {
            const T_DungeonInfo& stage = *game.tables().getDungeonInfo(kFirstVaultStage);
            for (int play = 0; play < stage.dailyAttempts; ++play) {
                game.announce(localserver::DungeonCleared{stage, 3});
            }
            game.handle(encode(MSG_REQUEST_DUNGEON_ACTIVE{}));
        });
        runFrames(3);
    }

    /// Gives up sooner than the driver's own waits: a second offer would hold the game for good.
    bool reaches(E_Scene_State scene) {
        return waitUntil([=] { return gameManager().getSceneState() == scene; }, "the scene",
                         kSecondOfferPatience);
    }
    bool reaches(MenuState screen) {
        return waitUntil([=] { return mainMenu()->getLayerState() == screen; }, "the screen",
                         kSecondOfferPatience);
    }
};

// ---- Paid once

class PaidOnce : public ReconnectTest, public testing::WithParamInterface<BoughtAttempt> {};

TEST_P(PaidOnce, AnAttemptBoughtAsTheLinkWasLostIsPlayedAndNotSoldAgain) {
    const BoughtAttempt& mode = GetParam();
    mode.runOut(*this);
    const int32_t diamonds = serverDiamonds();
    loseTheAnswer(mode.purchaseAnswer, [&] { mode.buy(*this); });
    const int32_t price = diamonds - serverDiamonds();
    EXPECT_GT(price, 0) << "the server sold it";

    mode.play(*this);
    EXPECT_TRUE(mode.plays(*this));
    EXPECT_FALSE(seesText("Spend")) << "no second offer";
    EXPECT_EQ(server().count(mode.purchase), 1U);
    EXPECT_EQ(serverDiamonds(), diamonds - price);
    if (HasFailure()) dump();
}

const BoughtAttempt kBoughtAttempts[]{
    {.name = "Tower",
     .purchase = MsgId::RequestBuyClimbTowerTimes,
     .purchaseAnswer = MsgId::RespBuyClimbTowerTimes,
     .runOut =
         [](ReconnectTest& test) {
             test.push(PlayerAttribute::TowerPlays, 3);
             test.openTower();
         },
     .buy =
         [](ReconnectTest& test) {
             test.tapMarkedFigure();
             test.tapText("Go!");
             test.tapText("OK");
         },
     .play =
         [](ReconnectTest& test) {
             test.tapMarkedFigure();
             test.tapText("Go!");
         },
     .plays = [](ReconnectTest& test) { return test.reaches(E_Scene_State::Battle); }},
    {.name = "TreasureVault",
     .purchase = MsgId::RequestDungeonBuy,
     .purchaseAnswer = MsgId::RespDungeonBuy,
     .runOut =
         [](ReconnectTest& test) {
             test.useUpVaultAttempts();
             test.openVault();
         },
     .buy =
         [](ReconnectTest& test) {
             test.tapText("Treasure Vault I");
             test.tapText("OK");
         },
     .play = [](ReconnectTest& test) { test.tapText("Treasure Vault I"); },
     .plays = [](ReconnectTest& test) { return test.reaches(MenuState::AidChoice); }},
    {.name = "EliteStages",
     .purchase = MsgId::RequestEliteBuy,
     .purchaseAnswer = MsgId::RespEliteBuy,
     .runOut =
         [](ReconnectTest& test) {
             test.push(PlayerAttribute::ElitePlays, 3);
             test.openTab("Elite");
         },
     .buy =
         [](ReconnectTest& test) {
             test.tap({592, 120});
             test.tapText("OK");
         },
     .play = [](ReconnectTest& test) { test.tapText(kEliteStage); },
     .plays = [](ReconnectTest& test) { return test.reaches(MenuState::AidChoice); }},
    {.name = "WorldBoss",
     .purchase = MsgId::RequestBossDareTime,
     .purchaseAnswer = MsgId::RespBossDareTime,
     .runOut =
         [](ReconnectTest& test) {
             test.push(PlayerAttribute::BossChallenges, 0);
             test.tapPicture("HomeBuildBtn_2.png");
             test.waitMenu(MenuState::WorldBoss);
         },
     .buy =
         [](ReconnectTest& test) {
             test.tapPicture(kBossFight);
             test.tapText("OK");
         },
     .play = [](ReconnectTest& test) { test.tapPicture(kBossFight); },
     .plays = [](ReconnectTest& test) { return test.reaches(E_Scene_State::Battle); }},
};

INSTANTIATE_TEST_SUITE_P(, PaidOnce, testing::ValuesIn(kBoughtAttempts),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The server's figures

class ServersFigures : public ReconnectTest,
                       public testing::WithParamInterface<std::tuple<ShownFigure, AfterReconnect>> {};

TEST_P(ServersFigures, AreShownAfterAnAnswerLostWithTheLink) {
    const auto& [figure, after] = GetParam();
    figure.open(*this);
    figure.loseAnAnswer(*this);
    if (after == AfterReconnect::OpenedAgain) {
        goHome();
        figure.open(*this);
    }
    EXPECT_TRUE(figure.showsServersFigure());
    if (HasFailure()) dump();
}

const ShownFigure kShownFigures[]{
    {.name = "EliteAttempts",
     .open = [](ReconnectTest& test) { test.openTab("Elite"); },
     .loseAnAnswer =
         [](ReconnectTest& test) {
             test.loseTheAnswer(MsgId::RespEliteBuy, [&] {
                 test.tap({592, 120});
                 test.tapText("OK");
             });
         },
     // three a day and the one bought
     .showsServersFigure = [] { return desktop::Driver::seesText("Attempts: 4"); }},
    {.name = "TreasureVaultAttempts",
     .open = [](ReconnectTest& test) { test.openVault(); },
     .loseAnAnswer =
         [](ReconnectTest& test) {
             test.loseTheAnswer(MsgId::RespDungeonBuy, [&] {
                 test.tapBuyMoreOf(kFirstVaultStage);
                 test.tapText("OK");
             });
         },
     // two a day and the one bought; the next stage has its two
     .showsServersFigure =
         [] {
             return ReconnectTest::activeStageShows(kFirstVaultStage, "3") &&
                    ReconnectTest::activeStageShows(kFirstVaultStage + 1, "2");
         }},
    {.name = "TowerSweepStarted",
     .open = [](ReconnectTest& test) { test.openTower(); },
     .loseAnAnswer =
         [](ReconnectTest& test) {
             test.loseTheAnswer(MsgId::RespRushClimbTowerDungeon, [&] { test.tapText("Sweep"); });
         },
     // from floor 6 up to the best, 10
     .showsServersFigure =
         [] {
             return CClimbTower::isSweeping() && desktop::Driver::seesText("Stop") &&
                    desktop::Driver::seesText("6/10");
         }},
    {.name = "TowerSweepFinished",
     .open = [](ReconnectTest& test) { test.openTower(); },
     .loseAnAnswer =
         [](ReconnectTest& test) {
             test.tapText("Sweep");
             test.wait(1);
             test.loseTheAnswer(MsgId::RespCompleteRushTowerDungeon, [&] {
                 test.tapText("Finish now");
                 test.tapText("OK");
             });
         },
     .showsServersFigure =
         [] {
             return !CClimbTower::isSweeping() && !desktop::Driver::seesText("Finish now") &&
                    desktop::Driver::seesText("Floor 10") && player().tower().currentFloor == 10;
         }},
};

INSTANTIATE_TEST_SUITE_P(, ServersFigures,
                         testing::Combine(testing::ValuesIn(kShownFigures),
                                          testing::Values(AfterReconnect::StaysOpen,
                                                          AfterReconnect::OpenedAgain)),
                         [](const auto& info) {
                             const bool staysOpen =
                                 std::get<AfterReconnect>(info.param) == AfterReconnect::StaysOpen;
                             return std::string(std::get<ShownFigure>(info.param).name) +
                                    (staysOpen ? "OnTheScreenLeftOpen" : "OnTheScreenOpenedAgain");
                         });

}  // namespace
