/*
 * Sends the client the login data and single pushes that change the player, then reads the result
 * from the player, the managers, the settings or the screen. The login tests first shape the
 * server's game, then log in and look at what the client asks for in return. The other tests start
 * from the home screen and mostly push hand-written bodies through the local server, running
 * frames so that the client handles them. Multi-byte numbers in those bodies stand low byte first.
 */
#include <gmock/gmock.h>

#include "data/managers/PlayerBaseInfoManager.h"
#include "data/managers/StoreManager.h"
#include "data/player/CPlayer.h"
#include "desktop/DesktopHost.h"
#include "engine/services/Settings.h"
#include "framework/CGameManager.h"
#include "framework/login/CDownXML.h"
#include "framework/overlay/CStateCenter.h"
#include "localserver/LocalServer.h"
#include "localserver/families/MailFamily.h"
#include "localserver/game/Rules.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/LoginDataRecords.h"
#include "net/protocol/MailRecords.h"
#include "shop/store/MysteryRefresh.h"
#include "tests/support/GameTest.h"

namespace {

using localserver::Game;
using testing::ElementsAre;
using testing::IsEmpty;

class LoginData : public GameTest {
protected:
    // Stops at the loading scene, where the tests can see what the client sent on receiving its
    // data.
    void logInUpToLoading() {
        ASSERT_TRUE(touchToLogIn());
        ASSERT_TRUE(waitScene(E_Scene_State::Loading));
    }
};

TEST_F(LoginData, ANewPlayersStarterHeroesTakeTheirOwnSlots) {
    ASSERT_TRUE(launch({.newPlayer = true}));
    server().withGame([](Game& game) {
        game.player.heroes.clear();
        // Ids are given out from here, so the three heroes become 7, 8 and 9.
        game.player.nextHeroId = 7;
        for (uint16_t baseId : {1, 50, 123}) addHero(game, baseId);
    });
    logInUpToLoading();
    EXPECT_THAT(server().requests(MsgId::RequestFormationHero),
                ElementsAre(framed(MsgId{10305}, {0, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0})));
    EXPECT_THAT(player().getCurFormation(), ElementsAre(9, 0, 0, 7));
    EXPECT_FALSE(player().isFirstTaskFinished());
}

TEST_F(LoginData, GapsInTheFormationAreFilledOnceTheWholeHeroListIsIn) {
    ASSERT_TRUE(launch());
    server().withGame([](Game& game) {
        grant(game, {RewardType::Hero, 40, 1});  // hero 100 comes in the second part
        game.player.base.currentFormation = 2;
        // 999 is no hero of this player and 0 is an empty slot; 1 and 100 are valid.
        game.player.base.formations[2] = {999, 1, 0, 100};
    });
    logInUpToLoading();
    EXPECT_EQ(server().count(MsgId::RequestFormationHero), 1u);
    // Heroes 2 and 3 fill the two gaps, and 1 and 100 keep their places. Had the gaps been filled
    // after the first part of the list, 100 would have looked unknown and been replaced. The
    // single request shows that the repair runs once.
    EXPECT_THAT(player().getFormation(2), ElementsAre(2, 1, 3, 100));
}

TEST_F(LoginData, DataThatIsNotCompleteAsksForNothing) {
    ASSERT_TRUE(launch());
    server().alter<MSG_RESP_PLAYER_DATA_FLAG>([](auto& flag) { flag.ready = 2; });
    ASSERT_TRUE(touchToLogIn());
    wait(2);
    // With the flag at 2 the client takes the data as unfinished, so its last request is still the
    // one that entered the game.
    EXPECT_EQ(server().requestIds().back(), MsgId::RequestEnterGame);
}

TEST_F(LoginData, TheVeteranArrivesWhole) {
    ASSERT_TRUE(launch() && logIn());
    // A formation without gaps needs no repair, so nothing is sent back.
    EXPECT_THAT(server().requests(MsgId::RequestFormationHero), IsEmpty());
    server().withGame([](Game& game) {
        EXPECT_EQ(player().getHeroInfoNums(), game.player.heroes.size());
        EXPECT_EQ(player().getItems().size(), game.player.items.size());
        EXPECT_EQ(player().getHeroAtlas(), game.player.atlas);
    });
    EXPECT_TRUE(player().isFirstTaskFinished());
    EXPECT_TRUE(player().isAidListFresh());
    EXPECT_TRUE(player().hasActiveInfo());
    EXPECT_TRUE(StoreManager::Instance()->isReady());
}

class PlayerMessages : public HomeTest {
protected:
    // Sends a body through the server as a message of its own and runs two frames, so that it
    // takes the usual way through the link to its handler.
    void arrive(uint16_t id, MessageBytes body) {
        server().pushBytes(framed(MsgId{id}, std::move(body)));
        runFrames(2);
    }
};

// Every push carries the same value, the bytes 9 and 3, which is 9 + 3 * 256 = 777. Figures kept
// in one byte show only the low part, 9; the wider ones show 777.
TEST_F(PlayerMessages, EachKindOfAttributePushSetsItsFigure) {
    constexpr int64_t kWord = 0x0309;
    constexpr int64_t kByte = 0x09;
    const std::tuple<uint8_t, int64_t, int64_t (*)()> cases[]{
        {0, kWord, []() -> int64_t { return player().getGold(); }},
        {1, kWord, []() -> int64_t { return player().getCredit(); }},
        {2, kWord, []() -> int64_t { return player().getManual(); }},
        {3, kWord, []() -> int64_t { return player().getExp(); }},
        {4, kByte, []() -> int64_t { return player().getLvl(); }},
        {5, kWord, []() -> int64_t { return player().getManualRecoverTime(); }},
        {6, kWord, []() -> int64_t { return player().getFriendShip(); }},
        {7, kWord, []() -> int64_t { return player().getSoul(); }},
        {8, kByte, []() -> int64_t { return player().getEliteDungeonPlayTimes(); }},
        {9, kByte, []() -> int64_t { return player().tower().playsToday; }},
        {16, kByte, []() -> int64_t { return player().tower().resetsToday; }},
        {17, kByte, []() -> int64_t { return player().tower().currentFloor; }},
        {18, kWord, []() -> int64_t { return player().tower().playsBoughtToday; }},
        {19, kByte, []() -> int64_t { return player().tower().bestFloor; }},
        {20, kWord, []() -> int64_t { return player().worldBoss().challengesLeft; }},
        {21, kWord, []() -> int64_t { return player().worldBoss().challengeRestore.seconds; }},
        {22, kWord, []() -> int64_t { return player().getGodJade(); }},
        {24, kWord, []() -> int64_t { return player().getWorldBossCoins(); }},
        {25, kByte, []() -> int64_t { return player().worldBoss().shopPurchases; }},
    };
    for (const auto& [kind, expected, read] : cases) {
        // The figure must differ beforehand, or a push that did nothing would pass.
        EXPECT_NE(read(), expected) << int{kind};
        // Calls the handler directly, with no frame in between, so nothing else can move the
        // figure before it is read.
        NetWorker::Instance()->_call_Msg_Function(MsgId{10250},
                                                  framed(MsgId{10250}, {kind, 0x09, 0x03, 0, 0}));
        EXPECT_EQ(read(), expected) << int{kind};
    }
}

TEST_F(PlayerMessages, AMysteryRefreshShowsTheShopBadgeAndTheFirstOneIsNoted) {
    // Stores the setting, pushes the value as kind 26 and tells whether the shop button now
    // carries a badge. A badge counts only if its centre lies within the button, so one on a
    // neighbouring button is not mistaken for it.
    const auto badgeAfter = [this](int stored, uint8_t value) {
        Settings::setInt(kMysteryRefreshKey, stored);
        arrive(10250, {26, value, 0, 0, 0});
        const auto shop = desktop::findSight(desktop::Sight::Kind::Picture, "MainBtn_4.png");
        return shop && std::ranges::any_of(desktop::lookAtScreen(), [&](const desktop::Sight& sight) {
                   return sight.name == "NumTipBg.png" && shop->area.contains(sight.area.center());
               });
    };
    EXPECT_TRUE(badgeAfter(0, 0)) << "before the first refresh, whatever the value";
    EXPECT_EQ(Settings::getInt(kMysteryRefreshKey), 0);
    // Once a value is stored, the badge depends on the pushed one: 1 shows it, 2 and 0 do not.
    EXPECT_FALSE(badgeAfter(1, 2));
    EXPECT_TRUE(badgeAfter(1, 1));
    EXPECT_FALSE(badgeAfter(1, 0));
    EXPECT_TRUE(badgeAfter(3, 1));
    // The stored 3 has given way to the pushed 1, whereas a stored 0 was left at 0 by a pushed 0.
    EXPECT_EQ(Settings::getInt(kMysteryRefreshKey), 1);
}

TEST_F(PlayerMessages, StoryTasksAreKeptButForTheFirstAndTheUnknown) {
    // After the count come entries of 8 bytes: a 16-bit id, the finished flag, a spare byte and a
    // 32-bit value. 0x10, 0x27 is 16 + 39 * 256 = 10000. The count of 200 must not lead the reader
    // past the four entries that are there.
    arrive(10209, {200,                             // more than there are
                   0x10, 0x27, 1, 0, 0, 0, 0, 0,    // 10000, finished
                   1,    0,    1, 0, 0, 0, 0, 0,    // finished
                   2,    0,    0, 0, 5, 0, 0, 0,    // at 5
                   0xFF, 0xFF, 1, 0, 0, 0, 0, 0});  // not in the table
    const auto& tasks = player().getThreadTaskVal();
    EXPECT_FALSE(tasks.contains(10000) || tasks.contains(0xFFFF) || player().isFinishID(10000));
    EXPECT_TRUE(player().isFinishID(1));
    EXPECT_EQ(int32_t{tasks.at(2).value}, 5);
}

TEST_F(PlayerMessages, PropCountsReplaceOnlyTheirOwn) {
    // Each entry is a 16-bit id and a one-byte count: 1, 1, 5 is prop 257 with 5, and 2, 0, 6 is
    // prop 2 with 6.
    arrive(10217, {2, 1, 1, 5, 2, 0, 6});
    arrive(10217, {1, 2, 0, 9});
    // The second push names only prop 2, whose count goes from 6 to 9; prop 257 keeps its 5.
    EXPECT_THAT(player().propStore(), ElementsAre(std::pair(2, 9), std::pair(257, 5)));
}

TEST_F(PlayerMessages, ANameIsTakenOverOnlyWhenAccepted) {
    // Asks for the name "Hope", answers with the given result and returns the name the player then
    // has. The answer carries no name, so on success the client has to take over the one it asked
    // for. The wait must end whatever the result.
    const auto answer = [this](uint8_t result) {
        server().swallow(MsgId::RequestPlayerName);  // the answer is this test's
        sendAndWait(MSG_REQUEST_PLAYER_NAME{{}, std::string_view("Hope")}, WaitId::PlayerName);
        arrive(10252, {result});
        EXPECT_FALSE(overlay().isWaitShown());
        return player().getName();
    };
    EXPECT_EQ(answer(1), "Pandora");
    EXPECT_EQ(answer(2), "Pandora");
    EXPECT_EQ(answer(9), "Pandora");
    // Acceptance comes last, because it changes the name that the refusals are checked against.
    EXPECT_EQ(answer(0), "Hope");
}

TEST_F(PlayerMessages, ASearchForAPlayerEndsItsWaitAlsoWithNoScreenToShowTheCard) {
    // Not found goes first: once player 77 has been stored, the check for its absence could not
    // hold.
    for (const uint8_t found : {0, 1}) {
        MessageBytes answer{found, 77};
        // The flag is followed by a player record of 159 bytes, of which only the id, 77, is set.
        answer.resize(1 + 159);
        beginWait(WaitId::FriendSearch);
        arrive(10261, answer);
        EXPECT_FALSE(overlay().isWaitShown()) << int{found};
        EXPECT_EQ(PlayerBaseInfoManager::Instance()->GetPlayerBaseInfo(77) != nullptr, found == 1);
    }
}

TEST_F(PlayerMessages, AFailedAidListKeepsTheOldOne) {
    const std::size_t before = player().getAidInfos().size();
    beginWait();
    arrive(10258, {0});
    EXPECT_EQ(player().getAidInfos().size(), before);
    EXPECT_FALSE(overlay().isWaitShown());

    MessageBytes oneOffer{1, 1, 60, 0, 0, 0, 42};
    // Six bytes come before the offers: the result, the count and a 32-bit 60. One offer of 55
    // bytes follows, beginning with its id, 42.
    oneOffer.resize(6 + 55);
    arrive(10258, oneOffer);
    // A list that succeeds replaces the old one as a whole, so 42 is the only key left.
    EXPECT_THAT(player().getAidInfos(), ElementsAre(testing::Key(42)));
}

TEST_F(PlayerMessages, AMailListOfSeveralPagesReplacesTheBox) {
    server().withGame([](Game& game) {
        game.state<localserver::Mails>().byId.clear();
        for (int mail = 0; mail < 6; ++mail) {
            deliverMail(game, "Title", "Text").state = mail == 2 ? MailState::Read : MailState::New;
        }
    });
    send(MSG_REQUEST_MAIL_DATA{});
    runFrames(3);
    // All six must be there: a later page adds to the earlier ones instead of replacing them. One
    // of the six is read, which leaves 5 unread.
    EXPECT_EQ(player().mailbox().mails.size(), 6u);
    EXPECT_EQ(gameManager().session().unreadMails, 5);
}

TEST_F(PlayerMessages, OnlyAFirstChargeAchievementMarksTheFirstCharge) {
    // The ids lie on both sides of each edge: 2000 to 2999 mark the first charge, 1999 and 3000 do
    // not.
    for (const auto& [achievement, marked] :
         {std::pair{1999, false}, {2000, true}, {2999, true}, {3000, false}}) {
        // Cleared each round, or the mark left by 2000 would still stand at 3000.
        player().activities().firstRechargeClaimed = false;
        arrive(10602, {static_cast<uint8_t>(achievement), static_cast<uint8_t>(achievement >> 8)});
        EXPECT_EQ(player().activities().firstRechargeClaimed, marked) << achievement;
        closePopups();
    }
}

TEST_F(PlayerMessages, ThePeachWindowsAreRemindedAtTheirHourAndMinute) {
    MessageBytes windows(17);
    // The indices count within the body and the byte numbers from the start of the message, 4
    // further on. The two hours come first, then the two minutes.
    windows[9] = 12;   // byte 13: the first window's hour
    windows[10] = 18;  // the second's
    windows[11] = 30;  // byte 15: the first window's minute
    windows[12] = 45;
    arrive(12307, windows);
    std::vector<std::string> times;
    for (const auto& push : host().received("Push")) {
        if (push.arguments[0].starts_with("CutPeach_"))
            times.push_back(push.arguments[0] + " " + push.arguments[3]);
    }
    // The times are not padded with zeros. Other reminders may be among those received, so only
    // these two are required.
    EXPECT_THAT(times, testing::IsSupersetOf({"CutPeach_1 12:30:0", "CutPeach_2 18:45:0"}));
}

TEST_F(PlayerMessages, AnEmptyAnnouncementKeepsTheNotice) {
    arrive(12561, {'H', 'i'});
    // A lone zero is an empty text and must not wipe out the notice before it.
    arrive(12561, {0});
    EXPECT_EQ(gameManager().getDownXML()->getNotice(), "Hi");
}

TEST_F(PlayerMessages, AFrameHandlesTenMessagesAndSkipsThoseWithoutAHandler) {
    // Twelve messages are queued, each setting the gold to its own number, except the third and
    // fourth, which have no handler.
    for (uint8_t gold = 1; gold <= 12; ++gold) {
        server().pushBytes(gold == 3   ? framed(MsgId{11}, {})
                           : gold == 4 ? framed(MsgId{9}, {1})
                                       : framed(MsgId{10250}, {0, gold}));
    }
    // True as soon as the first push has replaced the larger gold the player starts with, so the
    // wait ends on that very frame.
    ASSERT_TRUE(waitUntil([] { return player().getGold() <= 12; }, "the first pushes", 1));
    // The frame stopped at the tenth message, so the two skipped ones counted towards its ten;
    // otherwise the gold would already be 12.
    EXPECT_EQ(player().getGold(), 10);
    runFrames(1);
    EXPECT_EQ(player().getGold(), 12);
}

}  // namespace
