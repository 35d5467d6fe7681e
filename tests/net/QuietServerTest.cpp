// A server that keeps the link up but stops answering: a step that the login or a battle cannot go on
// without counts the link as lost once its answer is overdue, and Reconnect goes on from the server's state.
#include <gmock/gmock.h>

#include "data/player/CPlayer.h"
#include "desktop/Monkey.h"
#include "engine/core/Scheduler.h"
#include "engine/services/Clock.h"
#include "framework/CGameManager.h"
#include "framework/overlay/CStateCenter.h"
#include "home/CMainMenu.h"
#include "localserver/game/Game.h"
#include "localserver/game/Rules.h"
#include "net/AwaitedAnswers.h"
#include "tests/battle/view/BattleViewTest.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using enum MsgId;

constexpr float kQuietStep = AwaitedAnswers::kQuietStepSeconds;
constexpr uint16_t kStage = 104;

/// Lets the quiet step's time pass but for a little, sure that the game still waits, then sees the dialog.
void expectTheDialogWhenTheAnswerIsOverdue(desktop::Driver& driver) {
    driver.wait(kQuietStep - 3);
    EXPECT_FALSE(desktop::Driver::seesText(kLinkLost)) << "too early: a slow answer may still come";
    EXPECT_TRUE(driver.waitUntil([] { return desktop::Driver::seesText(kLinkLost); }, "the dialog", 5));
}

class QuietLoginStep : public GameTest, public testing::WithParamInterface<MsgId> {};

TEST_P(QuietLoginStep, EndsOnTheConnectionFailureDialogWhoseReconnectLogsIn) {
    const MsgId step = GetParam();
    ASSERT_TRUE(launch());
    server().swallow(step);
    ASSERT_TRUE(touchToLogIn());
    ASSERT_TRUE(waitUntil([&] { return server().count(step) == 1; }, "the step", 30));

    expectTheDialogWhenTheAnswerIsOverdue(*this);
    EXPECT_TRUE(popups().isShown(PopupKind::ConnectionFailure));
    EXPECT_FALSE(overlay().isWaitShown());

    ASSERT_TRUE(tapText("Reconnect"));
    EXPECT_TRUE(waitScene(E_Scene_State::MainMenu));
    EXPECT_EQ(server().count(step), 2U);
}

INSTANTIATE_TEST_SUITE_P(EachStep, QuietLoginStep,
                         testing::Values(RequestMidLoginQz, RequestDeviceLogin, RequestEnterGame,
                                         RequestMonthSigningInfo),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

// The quiet step is counted on the real clock: a long frame, in which the clock runs on while the
// scheduler's step stays short, counts whole.
TEST_F(QuietLoginStep, ALongFrameCountsWhole) {
    ASSERT_TRUE(launch());
    server().swallow(RequestEnterGame);
    ASSERT_TRUE(touchToLogIn());
    ASSERT_TRUE(waitUntil([&] { return server().count(RequestEnterGame) == 1; }, "the step", 30));

    engine::Clock::advance(static_cast<int64_t>((kQuietStep - 2) * 1000));
    runFrames(2);
    EXPECT_FALSE(desktop::Driver::seesText(kLinkLost)) << "too early";
    engine::Clock::advance(3000);
    EXPECT_TRUE(waitUntil([] { return desktop::Driver::seesText(kLinkLost); }, "the dialog", 1));
}

// The server's own steps leave a slow answer its time, as before.
TEST_F(QuietLoginStep, AnAnswerThatComesLateButInTimeGoesOnAsUsual) {
    ASSERT_TRUE(launch());
    server().delay(RequestDeviceLogin, static_cast<int>((kQuietStep - 5) * 1000));
    ASSERT_TRUE(touchToLogIn());
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
    EXPECT_EQ(server().count(RequestDeviceLogin), 1U);
}

class QuietBattleResult : public ServerBattleTest {
protected:
    void SetUp() override {
        ServerBattleTest::SetUp();
        server().withGame([](localserver::Game& game) {
            game.player.dungeonScores.erase(kStage);
            for (const uint32_t onlyId : game.player.base.formations[0]) {
                localserver::findHero(game, onlyId)->level = 200;  // for a short fight
            }
        });
    }

    /// Plays until the result has gone out. It may get no answer, so the victory screen is not awaited.
    void win() {
        ASSERT_TRUE(enter(kStage));
        for (int turn = 0; turn < 400 && !isOver(); ++turn) ASSERT_TRUE(playTurn());
        ASSERT_TRUE(waitUntil([this] { return server().count(RequestLeaveDungeon) == 1; }, "the result", 30));
    }

    int64_t serverGold() {
        int64_t gold = 0;
        server().withGame([&](localserver::Game& game) { gold = game.player.base.gold; });
        return gold;
    }

    uint8_t serverScore() {
        uint8_t score = 0;
        server().withGame([&](localserver::Game& game) {
            const auto found = game.player.dungeonScores.find(kStage);
            score = found == game.player.dungeonScores.end() ? 0 : found->second;
        });
        return score;
    }
};

/// How the player comes to the dialog while the result waits for its answer.
enum class WayOut { ServerGoesQuiet, LinkDropsLater };

class UnansweredBattleResult : public QuietBattleResult, public testing::WithParamInterface<WayOut> {};

TEST_P(UnansweredBattleResult, EndsOnTheDialogAndIsSettledAfterReconnect) {
    server().swallow(RequestLeaveDungeon);
    win();
    EXPECT_EQ(gameManager().getSceneState(), E_Scene_State::Battle);
    if (GetParam() == WayOut::ServerGoesQuiet) {
        expectTheDialogWhenTheAnswerIsOverdue(*this);
    } else {
        wait(5);
        server().dropLink();
        ASSERT_TRUE(waitText(kLinkLost));
    }
    EXPECT_EQ(serverScore(), 0) << "the win has not counted yet";

    ASSERT_TRUE(tapText("Reconnect"));
    ASSERT_TRUE(waitUntil([] { return popups().isShown(PopupKind::Victory); }, "the victory screen", 60));
    EXPECT_EQ(server().count(RequestLeaveDungeon), 2U);
    EXPECT_GT(serverScore(), 0);
    EXPECT_EQ(player().getDungeonScore(kStage), serverScore());
    EXPECT_FALSE(popups().isShown(PopupKind::MessageBox)) << "the settled battle is not offered again";
    EXPECT_FALSE(player().getKeptBattle().exists());

    ASSERT_TRUE(tapText("OK"));
    if (popups().isShown(PopupKind::AidFriendOffer)) tapText("Cancel");
    EXPECT_TRUE(waitMenu(MenuState::Home));
}

INSTANTIATE_TEST_SUITE_P(EachWay, UnansweredBattleResult,
                         testing::Values(WayOut::ServerGoesQuiet, WayOut::LinkDropsLater),
                         [](const auto& info) {
                             return info.param == WayOut::ServerGoesQuiet ? "ServerGoesQuiet"
                                                                          : "LinkDropsLater";
                         });

// Once the wait indicator has gone, the speed button can be touched again; the deadline keeps to real time.
TEST_F(QuietBattleResult, ASpedUpBattleStillWaitsTheWholeTimeForItsResult) {
    server().swallow(RequestLeaveDungeon);
    win();
    engine::Scheduler::setTimeScale(2);
    expectTheDialogWhenTheAnswerIsOverdue(*this);
}

// A logout may lead to another player, whose login must not settle this one's battle.
TEST_F(QuietBattleResult, AResultLeftUnansweredIsNotAskedAgainAfterALogout) {
    server().swallow(RequestLeaveDungeon);
    win();
    server().dropLink();
    ASSERT_TRUE(waitText(kLinkLost));

    gameManager().reLogin();
    ASSERT_TRUE(logIn());
    wait(2);
    EXPECT_EQ(server().count(RequestLeaveDungeon), 1U);
    EXPECT_EQ(serverScore(), 0);
}

// The server settled the battle, but its answer was lost with the link: asking again pays nothing twice.
TEST_F(QuietBattleResult, AResultAnsweredBeforeTheLinkWasLostIsAskedOnceMoreAndPaysOnce) {
    // A length that no message has: the client drops the link on reading it.
    server().alterBytes(RespLeaveDungeon, [](MessageBytes& answer) {
        writeHead(answer, {0, headOf(answer).id});
    });
    win();
    ASSERT_TRUE(waitText(kLinkLost));
    EXPECT_GT(serverScore(), 0);
    const int64_t gold = serverGold();

    ASSERT_TRUE(tapText("Reconnect"));
    ASSERT_TRUE(waitUntil([this] { return server().count(RequestLeaveDungeon) == 2; }, "the second ask", 60));
    EXPECT_TRUE(waitMenu(MenuState::Home));
    EXPECT_EQ(serverGold(), gold);
    EXPECT_EQ(player().getDungeonScore(kStage), serverScore());
}

// The server takes the first request of each kind and never answers it. Each seed plays for a while with
// a look for the way home in the middle and at the end.
class SilentServer : public GameTest, public testing::WithParamInterface<uint32_t> {};

TEST_P(SilentServer, NeverLeavesTheMonkeyWithoutAWayHome) {
    ASSERT_TRUE(launch() && logIn());
    // The login's requests too count afresh, for the next login.
    server().swallowFirstOfEach();
    desktop::Monkey monkey(*this, GetParam());
    EXPECT_TRUE(monkey.play(10000));
}

INSTANTIATE_TEST_SUITE_P(Seeds, SilentServer, testing::Values(1U, 2U, 3U, 4U));

}  // namespace
