// From the launch through loading, out of the foreground and through a re-login.

#include <gmock/gmock.h>

#include "data/player/CPlayer.h"
#include "desktop/DesktopHost.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/services/TemporaryFolder.h"
#include "framework/CGameManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/overlay/CStateCenter.h"
#include "framework/startup/LaunchState.h"
#include "home/CMainMenu.h"
#include "localserver/game/Game.h"
#include "net/protocol/DungeonRequests.h"
#include "tests/support/GameTest.h"
#include "ui/layout/CJXResolution.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr auto kPublisherLogo = "Koravel_Logo.png";
constexpr auto kStudioLogo = "Jaxtor_Logo.png";

E_Scene_State sceneState() {
    return gameManager().getSceneState();
}

class StartUp : public GameTest {
protected:
    // True only once the Loading scene is reached, so a test can sample its frames from there on.
    bool startLoading() { return tapPicture("BeginGameIcon.png") && waitScene(E_Scene_State::Loading); }
};

TEST_F(StartUp, ShowsEachLogoForASecondThenTheLoginScreen) {
    ASSERT_TRUE(launch());
    EXPECT_EQ(host().received("initCrashReport").at(0).arguments[1], "desktop");
    EXPECT_EQ(g_strWorldBossOpenTime, "20:00");
    EXPECT_EQ(AudioManager::Instance()->getCurrentMusic(), MusicID::MenuMusic);

    // The samples fall at 0.9 s, 1.9 s and 2.3 s: late in each logo's second, then past both. A
    // longer first logo would fail the second sample.
    wait(0.9f);
    EXPECT_TRUE(seesPicture(kPublisherLogo));
    wait(1);
    EXPECT_TRUE(seesPicture(kStudioLogo));
    EXPECT_THAT(host().received("init"), testing::IsEmpty());
    wait(0.4f);
    EXPECT_EQ(sceneState(), E_Scene_State::LoginMode);
    EXPECT_EQ(gameManager().getSeqID(), 0u) << "before the login";
    // Asking for the scene that already runs is refused.
    EXPECT_FALSE(gameManager().runScene(E_Scene_State::LoginMode));
}

TEST_F(StartUp, LoadingFillsTheBarFrameByFrameAndEndsOnTheNotice) {
    ASSERT_TRUE(launch());
    server().withSite([](localserver::Site& site) { site.notice = "Double drops today"; });
    ASSERT_TRUE(startLoading());

    std::vector<int> percentages;
    // The limit of 1000 ends the loop if the loading never does; the scene check after a normal
    // end is the menu state below.
    while (sceneState() == E_Scene_State::Loading && percentages.size() < 1000) {
        if (const auto label = findSight(desktop::Sight::Kind::Text, "%")) {
            // std::stoi reads the leading digits and stops at the percent sign.
            percentages.push_back(std::stoi(label->name));
        }
        runFrames(1);
    }
    ASSERT_GT(percentages.size(), 100u);
    // Equal neighbours count as sorted, so the bar may stand still for some frames but not fall
    // back.
    EXPECT_TRUE(std::ranges::is_sorted(percentages));
    // The scene may change before a frame with the full 100 is seen, so the last sample only has
    // to come close.
    EXPECT_THAT(percentages.back(), testing::AllOf(testing::Ge(95), testing::Le(100)));

    EXPECT_EQ(mainMenu()->getLayerState(), MenuState::Home);
    EXPECT_TRUE(seesText("Double drops today"));
    EXPECT_EQ(host().received("setCrashUserInfo").at(0).arguments[0], std::to_string(player().getUserID()));
}

TEST_F(StartUp, APlayerWithoutAPetChoosesOneAfterLoading) {
    ASSERT_TRUE(launch({.newPlayer = true}));
    server().withGame([](localserver::Game& game) { game.player.dungeonScores[kFirstDungeonId] = 3; });
    ASSERT_TRUE(startLoading());
    ASSERT_TRUE(waitScene(E_Scene_State::StartingPet));

    // In the choice of the pet, the back key does not bring up the question about quitting.
    back();
    EXPECT_FALSE(seesText("Quit Game"));
}

TEST_F(StartUp, TheScreenAdaptationOfTheLaunchHoldsThroughAReLogin) {
    ASSERT_TRUE(launch({.width = 720, .height = 960}) && logIn());
    // A width of 720 has 80 more than 640, half of it on each side; the height of 960 leaves no
    // vertical margin.
    const Vec2 margin{40, 0};
    EXPECT_EQ(CJXResolution::Instance()->getOffset(), margin);

    host().post("KoravelLogoutRec");
    wait(0.5f);
    ASSERT_TRUE(seesPicture(kPublisherLogo));
    // Checked in the middle of the restart as well, since an offset lost there and set again by
    // the login would pass the last check.
    EXPECT_EQ(CJXResolution::Instance()->getOffset(), margin) << "while the re-login's logo shows";
    ASSERT_TRUE(logIn());
    EXPECT_EQ(CJXResolution::Instance()->getOffset(), margin);
}

TEST_F(StartUp, AStoredBattleSpeedOutsideOneToTwoReadsAsOne) {
    ASSERT_TRUE(launch());
    gameManager().setBattleSpeed(1.5f);
    // A value out of range is dropped, not clamped: the speed stays at 1.5 and does not become 2.
    gameManager().setBattleSpeed(2.5f);
    EXPECT_EQ(gameManager().getBattleSpeed(), 1.5f);

    for (const auto& [stored, expected] : {std::pair{2.0f, 2.0f}, {0.5f, 1.0f}, {3.0f, 1.0f}}) {
        // Written past setBattleSpeed(), which would refuse 0.5 and 3. The re-login then makes the
        // game read the stored value again; 2 itself is still in range.
        Settings::setFloat("BattleSpeed", stored);
        gameManager().reLogin();
        ASSERT_TRUE(waitScene(E_Scene_State::LoginMode));
        EXPECT_EQ(gameManager().getBattleSpeed(), expected);
    }
}

TEST_F(StartUp, SettingsNestedAMegabyteDeepAreSetAsideAndTheGameStartsTwice) {
    // Declared outside the loop, so that both starts share one folder and the second finds what
    // the first left there.
    const engine::TemporaryFolder saves;
    const std::string settings = saves.path() + "settings.json";
    std::string deep = "{\"BattleSpeed\": ";
    int levels = 0;
    // Each level adds 6 characters to the first 16, which makes 166,664 levels. The closing braces
    // are one more, for the outermost object, so the text is well-formed JSON and only its depth
    // is unusual.
    for (; deep.size() < 1'000'000; ++levels) deep += "{\"a\": ";
    deep += "1" + std::string(levels + 1, '}');
    ASSERT_TRUE(engine::Files::replace(settings, deep));

    for (const int start : {1, 2}) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(launch({.saveFolder = saves.path()}) && logIn());
        EXPECT_TRUE(player().isOpenSound());
        EXPECT_EQ(gameManager().getBattleSpeed(), 1.0f);
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing both texts of over a megabyte.
    EXPECT_TRUE(engine::Files::read(settings + ".corrupt") == deep) << "the file as it was";
    // A second file set aside would mean that the first start had not left readable settings in
    // place of the deep ones.
    EXPECT_FALSE(engine::Files::exists(settings + ".corrupt.1")) << "the second start found sound settings";
    EXPECT_TRUE(Settings::getBool("bConfig"));
}

using LifeCycle = HomeTest;

TEST_F(LifeCycle, TheBackgroundStopsGameTimeAndKeepsTheLink) {
    background();
    wait(120);
    foreground();
    wait(1);
    EXPECT_EQ(sceneState(), E_Scene_State::MainMenu);
    // Neither request after two minutes away: the old link is still in use, with no new login.
    EXPECT_EQ(server().count(MsgId::RequestActive), 0u);
    EXPECT_EQ(server().count(MsgId::RequestEnterGame), 0u);
}

TEST_F(LifeCycle, ALinkLostInTheBackgroundComesBackByItself) {
    // Begun before the link drops, so that the check for a hidden wait below also covers one that
    // was under way.
    beginWait();
    background();
    server().dropLink();
    foreground();

    // The login of the fixture's set-up is not in this count, so 1 stands for the second login.
    ASSERT_TRUE(waitUntil([&] { return server().count(MsgId::RequestEnterGame) == 1; }, "a second login", 5));
    ASSERT_TRUE(waitMenu(MenuState::Home));
    EXPECT_FALSE(popups().isShown(PopupKind::ConnectionFailure));
    EXPECT_FALSE(overlay().isWaitShown());
    EXPECT_TRUE(overlay().isLinkUp());
}

TEST_F(LifeCycle, ALinkLostInABattleLeadsBackToTheHomePageAtNormalSpeed) {
    gameManager().runScene(E_Scene_State::Battle);
    EXPECT_EQ(AudioManager::Instance()->getCurrentMusic(), MusicID::BattleMusic);
    // Set by hand, so that the return to the home page has a speed to put back to 1.
    Scheduler::setTimeScale(2);
    background();
    server().dropLink();
    foreground();

    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
    // The session still records that a battle was interrupted, although the menu is what runs now.
    EXPECT_EQ(gameManager().session().resumeMode, ResumeMode::Battle);
    EXPECT_EQ(Scheduler::getTimeScale(), 1);
    EXPECT_EQ(AudioManager::Instance()->getCurrentMusic(), MusicID::MenuMusic);
}

TEST_F(LifeCycle, LoggingOutShowsBothLogosAndStartsAFreshModel) {
    const int32_t gold = player().getGold();
    // Given to the client's model alone. The server does not know of it, so a count of 0 after the
    // new login proves that the model was not carried over, while the gold comes back.
    player().setItemNums(9999, 1, true);
    Scheduler::setTimeScale(2);  // as in a sped-up battle
    host().post("KoravelLogoutRec");

    wait(0.5f);
    EXPECT_TRUE(seesPicture(kPublisherLogo));
    // Between the logout and the next login screen there is no game manager.
    EXPECT_EQ(CGameManager::existing(), nullptr);
    EXPECT_EQ(Scheduler::getTimeScale(), 1);
    wait(1);
    EXPECT_TRUE(seesPicture(kStudioLogo));
    EXPECT_EQ(player().getGold(), 0);

    ASSERT_TRUE(logIn());
    EXPECT_EQ(player().getGold(), gold);
    EXPECT_EQ(player().getItemNums(9999), 0);
    EXPECT_EQ(host().received("init").size(), 1u) << "the platform is initialised once";
}

TEST_F(LifeCycle, ReLoginsLeaveNoNodeBehind) {
    // The second event restarts the game from inside the overlay's own update.
    std::vector<int> nodeCounts;
    for (const char* event : {"KoravelLogoutRec", "KoravelOpenManagerCallBack", "KoravelLogoutRec"}) {
        host().post(event);
        ASSERT_TRUE(waitScene(E_Scene_State::LoginMode));
        // Counted at the same point of each round, on the login screen and before the login, so
        // that the numbers can be compared. One node left over in a round would make the next
        // count larger.
        nodeCounts.push_back(Node::getLiveCount());
        ASSERT_TRUE(logIn());
    }
    EXPECT_THAT(nodeCounts, testing::Each(nodeCounts.front()));
}

TEST_F(LifeCycle, ASecondLogoutAndTheBackgroundDuringAReLoginDoNoHarm) {
    host().post("KoravelLogoutRec");
    // No frame runs between the three posts, so the later events meet a restart that is already
    // asked for.
    host().post("KoravelLogoutRec");
    host().post("OpenGameExitScene");
    // Still within the first logo's second, so the back key and the change to the background fall
    // into the re-login.
    wait(0.3f);
    back();
    background();
    foreground();
    EXPECT_TRUE(logIn());
}

}  // namespace
