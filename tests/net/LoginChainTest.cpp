/*
 * Drives a launched game through its login against a local test server: address list, middle
 * server, game information, login server, then game server. Tests first change what the server
 * will say (altered answers, refusals, sites that are down), then touch the login screen and wait
 * for a scene or a text. The server's record of requests shows how far the chain got, and the
 * client's own state shows what it kept. Changes must be in place before the step that they
 * affect, since the chain runs on by itself after the touch.
 */
#include <gmock/gmock.h>

#include "data/player/CPlayer.h"
#include "desktop/DesktopHost.h"
#include "framework/CGameManager.h"
#include "framework/overlay/CStateCenter.h"
#include "framework/platform/PlatformManager.h"
#include "localserver/LocalServer.h"
#include "localserver/game/Rules.h"
#include "net/protocol/LoginRecords.h"
#include "tests/support/GameTest.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using localserver::Site;
using testing::ElementsAre;
using enum MsgId;

// The offset counts from the start of the message, head included. at() checks only that offset:
// the text runs to the first zero byte, so the message must hold one from there on.
std::string textAt(const MessageBytes& message, std::size_t offset) {
    return reinterpret_cast<const char*>(&message.at(offset));
}

class LoginChain : public GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(launch()); }

    /// The address list is fetched at launch, so a change to it takes a fresh start.
    void restartWith(const std::function<void(Site&)>& change) {
        // The change is made before the logout, so that the start that follows already sees it. A
        // failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(waitScene(E_Scene_State::LoginMode));
        server().withSite(change);
        platform().Logout();
        runFrames(3);
    }

    bool asked(const std::string& path) {
        const auto requests = server().webRequests();
        return std::ranges::count(requests, path, &localserver::WebRequest::path) != 0;
    }

    void reconnectToTheHomePage() {
        ASSERT_TRUE(tapText("Reconnect"));
        ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
        EXPECT_FALSE(popups().isShown(PopupKind::ConnectionFailure));
    }
};

TEST_F(LoginChain, EntersTheGameWithWhatTheEarlierServersSaid) {
    server().alter<MSG_RESP_MID_LOGIN_QZ>([](auto& answer) {
        answer.accountNumber = "77";
        // Two @ signs show where the name is cut: the enter request below carries "hope", up to
        // the first one, and elsewhere the whole text.
        answer.account = "hope@box@jar";
    });
    // Only the port's low 16 bits count.
    server().alter<MSG_RESP_DEVICE_LOGIN>([](auto& answer) { answer.port += 0x10000; });
    ASSERT_TRUE(touchToLogIn());
    ASSERT_TRUE(waitScene(E_Scene_State::Loading));

    const auto ids = server().requestIds();
    // first(6) needs at least six recorded requests, which is why the test waits for the loading
    // scene before it reads them. Later requests are not compared.
    EXPECT_THAT(std::span(ids).first(6),
                ElementsAre(RequestMidLoginQz, RequestDeviceLogin, RequestEnterGame, RequestNewPlayerGiftInfo,
                            RequestMonthSigningInfo, RequestCashShopInfo));
    // The first two bytes are the length with the head included, low byte first, and the next two
    // the message id: 8, 0 is eight bytes in all, and 0x44, 0x30 is id 0x3044. Four bytes of
    // content follow.
    EXPECT_THAT(server().requests(RequestNewPlayerGiftInfo),
                ElementsAre(ElementsAre(8, 0, 0x44, 0x30, 1, 0, 0, 0)));
    EXPECT_THAT(server().requests(RequestMonthSigningInfo),
                ElementsAre(ElementsAre(8, 0, 0x20, 0x30, 2, 0, 0, 0)));

    const MessageBytes enter = server().requests(RequestEnterGame).at(0);
    // 0x65, 0x06 gives a length of 0x0665, or 1637 bytes. The user id takes eight bytes, low byte
    // first: 0x9896AA is 10000042. The letters are written as int because the list must have a
    // single element type.
    EXPECT_THAT(std::span(enter).first(23),
                testing::ElementsAreArray(
                    {0x65, 0x06, 0x74, 0x27, 0xAA, 0x96, 0x98, 0, 0, 0,        0,       0,  // head, user id
                     1,    2,    3,    4,    5,    6,    7,    8, 1, int{'l'}, int{'o'}}));
    // These texts start at fixed offsets, whatever their lengths: 757, 885, 1013 and 1141 lie 128
    // bytes apart. A field that changes its size shifts all the offsets after it.
    EXPECT_EQ(textAt(enter, 757), "hope");
    EXPECT_EQ(textAt(enter, 885), "hope@box@jar");
    EXPECT_EQ(textAt(enter, 1013), "77");
    EXPECT_EQ(textAt(enter, 1141), platform().account().channel);
    EXPECT_EQ(textAt(enter, 1269), "0.5.22:0");
    EXPECT_EQ(textAt(enter, 1301), "hope@box@jar");
    EXPECT_EQ(textAt(enter, 1621), "wifi");
}

TEST_F(LoginChain, CompletesTheAccountAddressOrTakesTheAccountForIt) {
    ASSERT_TRUE(waitScene(E_Scene_State::LoginMode));
    // With two servers the login waits for a pick, and none is made here, so the account can be
    // read after each round.
    server().withSite([](Site& site) { site.serverNames = {"One", "Two"}; });
    for (const auto& [given, expected] : {std::pair{"", "plain"}, {"old", "old@ad.shop.pandemora.example"}}) {
        server().alter<MSG_RESP_MID_LOGIN_QZ>([](auto& answer) { answer.account = "plain"; });
        // Counting the fields between the $ signs from 0, "shop" is field 2, the given account
        // field 9 and "ad" field 14. "old" is therefore completed with fields 14 and 2, while an
        // empty field 9 leaves the middle server's "plain" as the address, with nothing added.
        host().post("KoravelLoginRec", std::string("a$t$shop$$$$$$$") + given + "$$$$$ad");
        runFrames(5);
        EXPECT_EQ(platform().account().accountAddress, expected);
        EXPECT_EQ(platform().account().accountUid, "");
    }
}

TEST_F(LoginChain, PickingTheSecondServerFetchesTheSecondAddress) {
    server().withSite([](Site& site) { site.serverNames = {"Olympus", "Tartarus"}; });
    server().alter<MSG_RESP_MID_LOGIN_QZ>([](auto& answer) {
        answer.thirdUrlList[0] = "olympus";
        answer.thirdUrlList[1] = "tartarus";
    });
    // The middle server's third addresses have an entry of their own, beside the store's.
    gameManager().setAddressInfo(AddressId::StoreConfig, "store#");
    ASSERT_TRUE(touchToLogIn());
    ASSERT_TRUE(tapText("Tartarus"));
    ASSERT_TRUE(waitScene(E_Scene_State::Loading));
    // Paths count the servers from 1, so the second name belongs to path 2.
    EXPECT_TRUE(asked(localserver::gameInfoPath(2)));
    EXPECT_FALSE(asked(localserver::gameInfoPath(1)));
    // Each address is followed by a #, in the order of the servers, and the pick selects by
    // position: the second server gets the second entry.
    EXPECT_EQ(gameManager().getAddressInfo(AddressId::ThirdServerAddress), "olympus#tartarus#");
    EXPECT_EQ(gameManager().getChosenAddress(AddressId::ThirdServerAddress), "tartarus");
    EXPECT_EQ(gameManager().getAddressInfo(AddressId::StoreConfig), "store#");
}

TEST_F(LoginChain, MaintenanceStopsBeforeTheLoginServer) {
    server().withSite([](Site& site) { site.maintenance = true; });
    ASSERT_TRUE(touchToLogIn());
    ASSERT_TRUE(waitText(Site{}.maintenanceMessage));
    // The count would also be 0 if it were read too early, so a request sent by mistake gets time
    // to arrive.
    wait(2);
    EXPECT_EQ(server().count(RequestDeviceLogin), 0u);
}

TEST_F(LoginChain, ARequiredUpdateStopsBeforeTheLoginServer) {
    // Both versions have to be raised to make the update compulsory. With requiredVersion alone,
    // as in the next test, the dialog still offers "Later".
    server().withSite([](Site& site) { site.requiredVersion = site.promptVersion = "9.0.0"; });
    ASSERT_TRUE(touchToLogIn());
    ASSERT_TRUE(waitText(Site{}.updateMessage));
    wait(2);
    EXPECT_FALSE(seesText("Later"));
    EXPECT_EQ(server().count(RequestDeviceLogin), 0u);
}

TEST_F(LoginChain, DecliningAnOptionalUpdateLogsIn) {
    server().withSite([](Site& site) { site.requiredVersion = "9.0.0"; });
    ASSERT_TRUE(touchToLogIn());
    ASSERT_TRUE(waitText(Site{}.updateMessage));
    EXPECT_EQ(server().count(RequestDeviceLogin), 0u);
    ASSERT_TRUE(tapText("Later"));
    EXPECT_TRUE(waitScene(E_Scene_State::Loading));
}

TEST_F(LoginChain, ARefusalOfTheMiddleServerLeavesTheLoginScreenUsable) {
    // The refusal holds for one request, so the second touch below succeeds with nothing reset.
    server().refuse(RequestMidLoginQz);
    ASSERT_TRUE(touchToLogIn());
    wait(1);
    EXPECT_EQ(gameManager().getSceneState(), E_Scene_State::LoginMode);
    EXPECT_FALSE(overlay().isWaitShown());
    ASSERT_TRUE(touchToLogIn());
    EXPECT_TRUE(waitScene(E_Scene_State::Loading));
}

TEST_F(LoginChain, EachErrorOfTheLoginServerHasItsText) {
    const std::array errors{std::pair{1, "The server is full."}, std::pair{2, "The server is not open."},
                            std::pair{3, "The login was refused."}, std::pair{7, kLinkLost}};
    const auto failWith = [this](int error) {
        // The change runs when an answer goes out, after failWith has returned, so the error is
        // captured by value.
        server().alterBytes(RespDeviceLogin, [error](MessageBytes& answer) { answer[20] = error; });
    };
    // The changes queue up, one for each answer, so the order here is the order in which the
    // dialogs appear below.
    for (const auto& [error, text] : errors) failWith(error);
    failWith(4);  // "try again" needs no dialog

    ASSERT_TRUE(touchToLogIn());
    for (const auto& [error, text] : errors) {
        ASSERT_TRUE(waitText(text));
        ASSERT_TRUE(tapText("Reconnect"));
    }
    ASSERT_TRUE(waitScene(E_Scene_State::Loading));
    // Four errors with a dialog, the silent retry after error 4 and the answer left unaltered make
    // six requests. The middle server is asked once, as Reconnect resumes behind it.
    EXPECT_EQ(server().count(RequestDeviceLogin), 6u);
    EXPECT_EQ(server().count(RequestMidLoginQz), 1u);
}

TEST_F(LoginChain, ARefusalOfTheGameServerShowsTheDialog) {
    server().refuse(RequestEnterGame);
    ASSERT_TRUE(touchToLogIn());
    ASSERT_TRUE(waitText(kLinkLost));
    reconnectToTheHomePage();
}

TEST_F(LoginChain, AnUnreachableGameServerShowsTheDialog) {
    server().withSite([](Site& site) { site.gameServerDown = true; });
    ASSERT_TRUE(touchToLogIn());
    ASSERT_TRUE(waitText(kLinkLost));
    EXPECT_EQ(server().count(RequestDeviceLogin), 1u);

    // Puts every setting back to its default before the reconnect, which has to get through to the
    // main menu.
    server().withSite([](Site& site) { site = {}; });
    reconnectToTheHomePage();
}

TEST_F(LoginChain, AnUnreachableLoginServerShowsTheDialog) {
    server().withSite([](Site& site) { site.loginServerDown = true; });
    ASSERT_TRUE(touchToLogIn());
    ASSERT_TRUE(waitText(kLinkLost));
    EXPECT_EQ(server().count(RequestDeviceLogin), 0u);
}

TEST_F(LoginChain, AnUnreachableMiddleServerShowsTheDialog) {
    restartWith([](Site& site) { site.middleServerDown = true; });
    ASSERT_TRUE(touchToLogIn());
    ASSERT_TRUE(waitText(kLinkLost));
    EXPECT_EQ(server().count(RequestMidLoginQz), 0u);
}

TEST_F(LoginChain, AGarbledAddressListIsFetchedAgainAtTheNextTouch) {
    restartWith([](Site& site) { site.files[localserver::kAddressListPath] = "<a><b \xFF<List"; });
    ASSERT_TRUE(touchToLogIn());
    wait(1);
    EXPECT_EQ(server().count(RequestMidLoginQz), 0u);

    // No restart is needed here, unlike for the change above: with no usable list, the touch
    // itself fetches it again.
    server().withSite([](Site& site) { site = {}; });
    ASSERT_TRUE(touchToLogIn());
    EXPECT_TRUE(waitScene(E_Scene_State::Loading));
}

TEST_F(LoginChain, GarbledGameInformationNeverReachesTheLoginServer) {
    const std::string path = localserver::gameInfoPath(1);
    server().withSite([&](Site& site) { site.failingPaths = {path}; });
    ASSERT_TRUE(touchToLogIn());
    ASSERT_TRUE(waitText(kLinkLost));

    // A game without login servers, and then no game at all.
    const std::string patchUrl = server().urlOf(localserver::kPatchListPath);
    for (const std::string& body :
         {"<r><Game><patch_url>" + patchUrl + "</patch_url></Game></r>", std::string(20'000, '<')}) {
        // Starting from a fresh site drops the failing path and the body of the round before, so
        // that each round has one cause of failure.
        server().withSite([&](Site& site) {
            site = {};
            site.files[path] = body;
        });
        ASSERT_TRUE(tapText("Reconnect"));
        wait(1);
    }
    EXPECT_EQ(gameManager().getSceneState(), E_Scene_State::GameInfo);
    EXPECT_EQ(server().count(RequestDeviceLogin), 0u);
    // An answer without a game is asked for twice more, and then the player may try again.
    EXPECT_TRUE(waitText(kLinkLost));
}

TEST_F(LoginChain, ALinkLostDuringTheLoginIsRetriedSilentlyTwice) {
    // Each call swallows one request: the first attempt and the two silent retries get no answer,
    // and the login after the dialog does.
    for (int attempt = 0; attempt < 3; ++attempt) server().swallow(RequestEnterGame);
    ASSERT_TRUE(touchToLogIn());
    for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_TRUE(
            waitUntil([&] { return server().count(RequestEnterGame) == attempt; }, "the next attempt", 5));
        EXPECT_FALSE(seesText(kLinkLost));
        // The link is dropped only once the attempt's request has arrived, so that each loss falls
        // in the same stage of the login. The third drop brings up the dialog.
        server().dropLink();
    }
    ASSERT_TRUE(waitText(kLinkLost));
    reconnectToTheHomePage();
    // A completed login clears the count, so a later loss has its silent retries again.
    EXPECT_EQ(gameManager().session().silentReconnects, 0);
}

TEST_F(LoginChain, TheOlderLoginsAnswerLeadsToADeviceLogin) {
    server().answerWith(RequestDeviceLogin, {14, 0, 0xEE, 0x03, 200, 0, 0, 0, 0, 0, 0, 0, '5', 0});
    ASSERT_TRUE(touchToLogIn());
    ASSERT_TRUE(waitScene(E_Scene_State::Loading));
    // Request 0 got the older answer, and request 1 is the client's reaction to it. Its text
    // starts right behind the four-byte head and ends in the "5" of that answer.
    EXPECT_EQ(textAt(server().requests(RequestDeviceLogin).at(1), 4), "1000000005");
}

// A bad length leaves no way to find where the next message starts.
TEST_F(LoginChain, ABadLengthIsALostLinkOnceTheAnswersBeforeItAreHandled) {
    ASSERT_TRUE(logIn());
    const auto goldPush = [](uint8_t gold) { return MessageBytes{6, 0, 0x0A, 0x28, 0, gold}; };
    MessageBytes stream = goldPush(77);
    // A head that claims 3 bytes, fewer than the 4 it takes up itself. The valid push of 88 behind
    // it must not be found.
    for (const uint8_t byte : {3, 0, 0x0A, 0x28}) stream.push_back(byte);
    for (const uint8_t byte : goldPush(88)) stream.push_back(byte);

    server().pushBytes(stream);
    ASSERT_TRUE(waitUntil([] { return seesText(kLinkLost); }, "the lost link", 2));
    // 77 shows that the push before the bad head was handled and the one after it was not.
    EXPECT_EQ(player().getGold(), 77);
    reconnectToTheHomePage();
    EXPECT_NE(player().getGold(), 77);
}

TEST_F(LoginChain, ALinkLostInTheMenuShowsTheDialogWhoseReconnectStartsTheSequenceOver) {
    ASSERT_TRUE(logIn());
    // Without this, the requests of the first login would be counted in the last check, which
    // expects exactly one.
    server().forgetRequests();
    server().dropLink();
    ASSERT_TRUE(waitText(kLinkLost));
    // Changed while the link is down, so the client can have 4321 only from data sent after the
    // reconnect.
    server().withGame([](localserver::Game& game) { game.player.base.gold = 4321; });
    reconnectToTheHomePage();
    EXPECT_EQ(player().getGold(), 4321);
    EXPECT_THAT(server().requests(RequestNewPlayerGiftInfo),
                ElementsAre(ElementsAre(8, 0, 0x44, 0x30, 1, 0, 0, 0)));
}

}  // namespace
