/*
 * Plays as one account, then logs in as a second and checks that nothing of the first remains. The
 * first half requests farm, ranks, boss ranks and a friend's card from the local server and
 * asserts that they arrived, since the later checks would pass on a game that had never held them.
 * Then the host is told the next account, and a log out and a new log in follow. The second half
 * asks the same managers and the player for the same data and expects none of it.
 */
#include <gmock/gmock.h>

#include "data/managers/CFarmManager.h"
#include "data/managers/CFriendsManager.h"
#include "data/managers/PlayerBaseInfoManager.h"
#include "data/managers/RankManager.h"
#include "data/managers/WorldBossManager.h"
#include "data/player/CPlayer.h"
#include "desktop/DesktopHost.h"
#include "framework/CGameManager.h"
#include "home/CMainMenu.h"
#include "net/protocol/RankRecords.h"
#include "tests/support/GameTest.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr const char* kWelcomeMail = "Welcome to Pandemora";

// The veteran plays, switches accounts at the settings screen and logs in anew: a second account, which
// the local server starts as a new player, and which must find nothing of the veteran's in the game.
class SecondAccountTest : public HomeTest {
protected:
    // The two taps that follow the first must each lead to the expected screen, so a menu is open
    // before anything on it is tapped. A failed assertion here returns from this helper only, and
    // the test that called it runs on.
    void logOut() {
        tapPicture("HomeButArrowBtn.png");
        ASSERT_TRUE(tapPicture("HomeButtomBtn_4.png") && waitMenu(MenuState::Settings));
        ASSERT_TRUE(tapPicture("SetIcons_2.png") && waitScene(E_Scene_State::LoginMode));
    }

    static int32_t dailyProgress() {
        int32_t sum = 0;
        for (const auto& [id, task] : player().getDailyTasks()) sum += task.value;
        return sum;
    }
};

TEST_F(SecondAccountTest, SeesNoFarmFriendsMailTasksCountsOrBadgesOfTheFirst) {
    ASSERT_TRUE(tapPicture("HomeBuildBtn_5.png") && waitMenu(MenuState::Mail));
    back();
    CFarmManager::Instance()->RequestFarmInfo();
    RankManager::Instance()->sendRequestBattleRankMsg(1);
    WorldBossManager::Instance()->sendRequestDamageRankMsg(BossDamageKind::Total, 1);
    ASSERT_GT(CFriendsManager::Instance()->getFriendCount(), 0U);
    // Kept for the checks after the switch, when the friend list should be empty and index 0 can
    // no longer supply the id.
    const int64_t friendOfTheVeteran = CFriendsManager::Instance()->getUserIDByIdx(0);
    PlayerBaseInfoManager::Instance()->RequestPlayerBaseInfoByUserID(friendOfTheVeteran);
    // Only the page of ranks is awaited by a condition. The further second leaves time for the
    // other answers, which the assertions below need as well.
    ASSERT_TRUE(
        waitUntil([] { return RankManager::Instance()->getFightRankContent(1) != nullptr; }, "ranks"));
    wait(1);

    // What the veteran's game now holds, so that the checks below stand for something.
    const int64_t veteran = player().getUserID();
    ASSERT_THAT(CFarmManager::Instance()->GetFarmInfo(), testing::Not(testing::IsEmpty()));
    ASSERT_NE(PlayerBaseInfoManager::Instance()->GetPlayerBaseInfo(friendOfTheVeteran), nullptr);
    // One mail would not do, as the second account may hold a welcome mail of its own.
    ASSERT_GT(player().mailbox().mails.size(), 1U);
    ASSERT_GT(dailyProgress(), 0);
    ASSERT_NE(WorldBossManager::Instance()->getDamageRankContent(BossDamageKind::Total, 1), nullptr);
    ASSERT_GT(gameManager().session().unreadMails, 0);

    host().logInAs("second");
    logOut();
    ASSERT_TRUE(touchToLogIn());
    // The opening cartoon greets a new player once all of its data is in.
    ASSERT_TRUE(waitUntil([] { return popups().isShown(PopupKind::Cartoon); }, "the cartoon"));
    EXPECT_NE(player().getUserID(), veteran);

    // A manager that does not exist holds nothing of the veteran's, so a null pointer passes here
    // and in the like checks below.
    const auto* farm = CFarmManager::existing();
    EXPECT_TRUE(!farm || farm->GetFarmInfo().empty()) << "the veteran's fields";
    EXPECT_EQ(CFriendsManager::Instance()->getFriendCount(), 0U);
    EXPECT_EQ(CFriendsManager::Instance()->getApplicationCount(), 0U);
    EXPECT_EQ(CFriendsManager::Instance()->getGiftCount(), 0U);
    const auto* cards = PlayerBaseInfoManager::existing();
    EXPECT_TRUE(!cards || !cards->GetPlayerBaseInfo(friendOfTheVeteran)) << "the veteran's friend's card";
    for (const auto& [id, mail] : player().mailbox().mails) EXPECT_EQ(mail.title.view(), kWelcomeMail) << id;
    EXPECT_EQ(dailyProgress(), 0) << "the veteran's progress in the daily tasks";

    const auto* ranks = RankManager::existing();
    EXPECT_TRUE(!ranks || !ranks->getFightRankContent(1)) << "the veteran's page of ranks";
    const auto* boss = WorldBossManager::existing();
    EXPECT_TRUE(!boss || !boss->getDamageRankContent(BossDamageKind::Total, 1)) << "the veteran's boss ranks";
    // One unread mail is allowed for the welcome mail that a new player may find.
    EXPECT_LE(gameManager().session().unreadMails, 1);
    EXPECT_EQ(player().getClaimableAchievements(), 0);
    EXPECT_FALSE(player().hasComposablePatch());
}

}  // namespace
