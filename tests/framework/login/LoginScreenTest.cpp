/*
 * Drives the login screen by touches and platform events and checks what reaches the local server
 * and the settings. The fixture launches the game and waits for the start picture; a touch then
 * leads through the platform login and the server list to the device login. The server's records
 * of requests run on through a restart, so the counts cover the whole test. The login type is a
 * global that decides which screen a restart builds, and it is put back after each test.
 */
#include <gmock/gmock.h>

#include "desktop/DesktopHost.h"
#include "engine/services/Settings.h"
#include "framework/CGameManager.h"
#include "framework/login/CDownXML.h"
#include "framework/login/CMidAddressManager.h"
#include "framework/login/CModeSel.h"
#include "framework/platform/PlatformManager.h"
#include "framework/startup/LaunchState.h"
#include "net/protocol/LoginRecords.h"
#include "tests/support/GameTest.h"
#include "tests/support/Placement.h"
#include "tests/support/Restore.h"
#include "ui/popups/CTipLayerCenter.h"

using localserver::Site;

namespace {

class LoginScreen : public GameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(launch());
        waitForStartPicture();
    }

    void waitForStartPicture() {
        waitUntil([] { return seesPicture("BeginGameIcon"); }, "the start picture");
    }
    void start() { tap({320, 480}); }

    /// Restarts the game, which builds the screen afresh.
    void restartAs(LoginType type) {
        // Set before the logout, because the screen built by the restart depends on it.
        g_LoginType = type;
        host().post("KoravelLogoutRec");
        // The old screen is in LoginMode too. Without these frames for the event to take effect,
        // the wait below could end at once on the screen about to go.
        runFrames(2);
        waitScene(E_Scene_State::LoginMode);
        wait(1.2f);
    }

    void waitForRequest(MsgId id) {
        // Meant for the first request of its kind: one sent earlier in the test ends the wait at
        // once.
        waitUntil([&] { return server().count(id) > 0; }, "a request", 10);
    }

    // restartAs() changes it for the process.
    const Substitute<LoginType> m_launchLoginType{g_LoginType, g_LoginType};

    std::vector<std::string> bodiesSentTo(const std::string& path) {
        std::vector<std::string> bodies;
        for (const auto& request : server().webRequests()) {
            // Bodies come in the order of the requests, and other methods than POST are left out.
            if (request.path == path && request.method == "POST") bodies.push_back(request.body);
        }
        return bodies;
    }
};

TEST_F(LoginScreen, TheAgreementMustBeAcceptedOnce) {
    tapText("User Agreement");
    ASSERT_EQ(host().received("OpenWeb").size(), 1U);
    EXPECT_THAT(host().received("OpenWeb")[0].arguments[0], testing::EndsWith("/userAgreement.html"));
    // The desktop names the page for a while, and lets the touches below through meanwhile.
    EXPECT_TRUE(seesText("A web page opens"));
    EXPECT_TRUE(seesText("/userAgreement.html"));

    // The box starts ticked, so this first touch takes the consent away and the next one gives it
    // back.
    tapPicture("btn_28");
    start();
    EXPECT_TRUE(seesText("Please accept"));
    EXPECT_FALSE(Settings::getBool("UserAgreement"));
    EXPECT_TRUE(host().received("KoravelLogin").empty());
    // Long enough for the notice about the web page to go away.
    wait(4);
    EXPECT_FALSE(seesText("A web page opens"));

    tapPicture("btn_28");
    start();
    EXPECT_EQ(host().received("KoravelLogin").size(), 1U);

    restartAs(LoginType::Platform);
    // Once accepted, the agreement is not offered again: both the tick and its text are gone.
    EXPECT_FALSE(seesPicture("Tick_Icon") || seesText("I accept"));
}

TEST_F(LoginScreen, ASecondLoginReplacesTheServerList) {
    server().withSite([](Site& site) { site.serverNames = {"Amber", "Beryl"}; });
    start();
    waitText("Beryl");
    // Logs in again while the first list is still on the screen.
    platform().Login();
    wait(0.5f);
    ASSERT_EQ(server().count(MsgId::RequestMidLoginQz), 2U);

    tapText("Beryl");
    // Indices count from 1 and start afresh with the new list: Beryl is 2, not 4 as after a list
    // added to the old one.
    EXPECT_EQ(gameManager().getUrlid(), 2U);
    waitForRequest(MsgId::RequestDeviceLogin);
}

TEST_F(LoginScreen, EveryOfferedServerGetsACellButANameWithoutItsSeparatorNone) {
    server().withSite([](Site& site) { site.serverNames = {"Amber", "Beryl", "Cyan"}; });
    start();
    waitText("Cyan");
    tapText("Cyan");
    EXPECT_EQ(gameManager().getUrlid(), 3U);

    // A name counts only with its separator, as an address alternative does, so that cell n
    // always picks alternative n of the addresses.
    restartAs(LoginType::Platform);
    CModeSel* const screen = gameManager().getModeSel();
    screen->SetEnterBtnVisible(false);
    // Cyan has no # behind it and so gets no cell, while Beryl keeps its index of 2.
    screen->addSrvList("Amber#Beryl#Cyan");
    EXPECT_TRUE(seesText("Beryl"));
    EXPECT_FALSE(seesText("Cyan"));
    tapText("Beryl");
    EXPECT_EQ(gameManager().getUrlid(), 2U);
}

TEST_F(LoginScreen, TheMiddleServerListIsOnePlainAddressOrTheChosenAlternative) {
    const auto listFetchedFrom = [&](const std::string& entry, uint32_t urlIndex, const std::string& path) {
        gameManager().setAddressInfo(AddressId::MiddleServerList, entry);
        gameManager().setUrlid(urlIndex);
        EXPECT_TRUE(CMidAddressManager::Instance()->Init());
        wait(0.5f);
        // Looks at the first request to the path, so each call needs a path of its own.
        return !bodiesSentTo(path).empty() && bodiesSentTo(path).front() == "function=downMidAddress";
    };
    // Without a # the entry is one address, and the index of 2 does not matter.
    EXPECT_TRUE(listFetchedFrom(server().urlOf("/plain"), 2, "/plain"));
    const std::string alternatives = server().urlOf("/first") + "#" + server().urlOf("/second") + "#";
    // Index 2 picks the second of the two alternatives, and nothing is sent to the first.
    EXPECT_TRUE(listFetchedFrom(alternatives, 2, "/second"));
    EXPECT_TRUE(bodiesSentTo("/first").empty());

    gameManager().setAddressInfo(AddressId::MiddleServerList, "");
    EXPECT_FALSE(CMidAddressManager::Instance()->Init());
}

TEST_F(LoginScreen, TheMiddleServerGetsTwoFieldsWithoutTheirTerminator) {
    // The $ signs separate numbered parts, counted from 0: "four" is part 4, "eight" part 8 and
    // the y's part 16. The parts between them are empty.
    host().post("KoravelLoginRec",
                "me@here$one$two$" + std::string(70, 'x') + "$four$$$$eight$$$$$$$$" + std::string(40, 'y'));
    waitForRequest(MsgId::RequestMidLoginQz);

    // Starts as zeros, so whatever the fields below leave free must be zero in the message as
    // well.
    std::string expected(773, '\0');
    // Offsets and texts of the fields. The 70 x's are cut to 64 and fill the room from 453 to 517,
    // the 40 y's are cut to 32 and fill 613 to 645, both without a closing zero. "me" is the
    // account up to its @.
    const std::pair<std::size_t, std::string> fields[] = {{0, "\x05\x03\xfc\x21\x01"},
                                                          {5, "me"},
                                                          {133, "me@here"},
                                                          {261, "one"},
                                                          {389, "two"},
                                                          {453, std::string(64, 'x')},
                                                          {517, "four"},
                                                          {581, g_strVer},
                                                          {613, std::string(32, 'y')},
                                                          {645, "eight"}};
    for (const auto& [offset, text] : fields) expected.replace(offset, text.size(), text);
    const MessageBytes sent = server().requests(MsgId::RequestMidLoginQz).at(0);
    // Built from iterators, so that the zeros do not end the string early.
    EXPECT_EQ(std::string(sent.begin(), sent.end()), expected);
}

TEST_F(LoginScreen, TheReportsGoOutOnceAlsoAcrossAReLogin) {
    ASSERT_TRUE(logIn());
    const std::string installTime = Settings::getString("FirstInstall");
    restartAs(LoginType::Platform);
    ASSERT_TRUE(logIn());

    // Two logins did take place, which gives the single reports below their meaning.
    EXPECT_EQ(server().count(MsgId::RequestEnterGame), 2U);
    EXPECT_EQ(server().count(MsgId::RequestDailyRunInfo), 1U);
    ASSERT_EQ(server().count(MsgId::RequestFirstInstall), 1U);
    EXPECT_EQ(std::to_string(server().last<MSG_REQUEST_FIRST_INSTALL>()->value), installTime);
    EXPECT_EQ(Settings::getString("FirstInstall"), installTime);
}

TEST_F(LoginScreen, TheGameInformationIsTriedThreeTimesAtTheServersRoot) {
    server().withSite([](Site& site) { site.failingPaths = {"/info.xml"}; });
    // Only the file name of this address is used: the requests arrive at /info.xml, without the
    // two folders.
    gameManager().setAddressInfo(AddressId::GameInfo, server().urlOf("/dropped/folders/info.xml") + "#");
    gameManager().runScene(E_Scene_State::GameInfo);
    wait(1);
    EXPECT_THAT(bodiesSentTo("/info.xml"),
                testing::AllOf(testing::SizeIs(3), testing::Each("function=DownXML")));
    // The player hears of the failure after the third try.
    EXPECT_TRUE(popups().isShown(PopupKind::ConnectionFailure));
}

TEST_F(LoginScreen, AnUpdatedClientAsksForPatchesFromTheStartUntilItGetsAList) {
    // Differs from the running version, so the stored patch number 7 is given up and the requests
    // ask from version 0.
    Settings::setString("LastVersion", "0.0.1");
    Settings::setString("SmallVersion", "7");
    server().withSite([](Site& site) { site.files[localserver::kPatchListPath] = ""; });
    start();
    wait(8);  // asked at 0, 1, 3 and 7 s
    // Four requests fit into the 8 s, with gaps of 1, 2 and 4 s. An empty answer is no list, so
    // the login does not go on.
    EXPECT_THAT(bodiesSentTo(localserver::kPatchListPath),
                testing::AllOf(testing::SizeIs(testing::Gt(3)), testing::Each("version=0")));
    // The new version is stored although no list has come yet.
    EXPECT_EQ(Settings::getString("LastVersion"), g_strVer);
    EXPECT_EQ(server().count(MsgId::RequestDeviceLogin), 0U);

    // A single line break is enough to count as a list and lets the login continue.
    server().withSite([](Site& site) { site.files[localserver::kPatchListPath] = "\n"; });
    waitForRequest(MsgId::RequestDeviceLogin);
}

TEST_F(LoginScreen, ADeveloperLogsInWithATypedDeviceId) {
    restartAs(LoginType::DeviceMac);
    // The first alternative is empty; the address stands second.
    gameManager().setAddressInfo(AddressId::GameInfo,
                                 "#" + server().urlOf(localserver::gameInfoPath(1)) + "#");
    tapText("自定义设备ID登陆");
    // Fetched after the restart, which replaces the screen; an earlier pointer would belong to the
    // old one.
    const CModeSel* screen = gameManager().getModeSel();
    expectPlaced(findPlaced(screen, "FreSearchBg.png")->getParent(),
                 {{"请自定义设备ID:", {295, 540}, 1, FontStyle::Outline32},
                  {"btn_5.png", {220, 345}},
                  {"btn_6.png", {420, 345}},
                  {"FreSearchBg.png", {320, 470}, 1.3f}});
    tapText("确  定");
    EXPECT_TRUE(seesText("请输入设备ID"));

    tapText("点击输入设备ID");
    // One digit more than the 32 that are kept, as the request shows below.
    type(std::string(33, '7'));
    tapText("确  定");
    // A cell of the server list, 80 high, the list's first on top.
    const engine::Node* cell = findPlaced(screen, "Koravel_测试2服")->getParent();
    EXPECT_EQ(cell->getPosition(), engine::Vec2(0, 160));
    expectPlaced(cell, {{"btn_13.png", {200, 40}, 1.5f},
                        {"Koravel_测试2服", {220, 40}, 1, FontStyle::Outline28},
                        {"RadioBG.png", {70, 40}},
                        {"Radio.png", {70, 40}}});
    tapText("Koravel_测试2服");
    waitForRequest(MsgId::RequestDeviceLogin);
    const auto request = server().last<MSG_REQUEST_DEVICE_LOGIN>();
    EXPECT_EQ(request->loginId.view(), std::string(32, '7'));
    EXPECT_TRUE(request->accountUid.empty());
}

TEST_F(LoginScreen, TheDevelopersModeButtonsAreTaggedByTheirMode) {
    const struct {
        LoginType type;
        std::vector<float> heights;  // of the buttons tagged 0, 1, ...
    } cases[]{{LoginType::DeviceMac, {560, 485, 410, 335}}, {LoginType::DeviceId, {495}}};
    for (const auto& [type, heights] : cases) {
        restartAs(type);
        const CModeSel* screen = gameManager().getModeSel();
        for (int tag = 0; tag < 4; ++tag) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " " << tag);
            const auto* button = findTagged<CJXButton>(screen, tag);
            // A tag past the list must have no button, and skipping the rest keeps the index
            // within the heights.
            if (tag >= std::ssize(heights)) {
                EXPECT_EQ(button, nullptr);
                continue;
            }
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->getPosition(), engine::Vec2(320, heights[static_cast<std::size_t>(tag)]));
        }
    }
}

TEST_F(LoginScreen, ADeviceIdWithABlankIsRefused) {
    restartAs(LoginType::DeviceMac);
    tapText("自定义设备ID登陆");
    tapText("点击输入设备ID");
    type("a b");
    tapText("确  定");
    EXPECT_TRUE(seesText("输入内容含非法字符"));
    // Cancelling leads back to the choice of modes.
    tapText("取  消");
    EXPECT_TRUE(seesText("战斗模式"));
}

}  // namespace
