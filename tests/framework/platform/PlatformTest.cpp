/*
 * Drives the platform manager through login messages, alarms and the move token. Alarms show in
 * two places: as events to the host, which takeHostEvents hands over and clears, and as ids in the
 * "ClosePush" setting, from which a later cancel works. Several tests therefore call
 * takeHostEvents just to drop the events of their preparation.
 */
#include "data/tables/Text.h"
#include "engine/services/Log.h"
#include "framework/platform/PlatformManager.h"
#include "framework/startup/LaunchState.h"
#include "tests/data/player/ModelTest.h"

using engine::Settings;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Platform = ModelTest;

TEST_F(Platform, ALoginResultFillsOnlyTheFieldsItHas) {
    const PlatformLogin& login = platform().account();
    // Fields are split at "$". The network type is cut to 11 characters, and 70000 is narrowed to
    // 16 bits, which gives 70000 - 65536 = 4464.
    ReEventMsg("KoravelLoginRec", "a$b$c$3$4$5$6$7$ad-id$9$10$a long network type$12$70000$ios$15$16$17");
    EXPECT_EQ(login.networkType, "a long netw");
    EXPECT_EQ(login.field13, static_cast<int16_t>(70000));
    EXPECT_EQ(login.field16, "16");
    EXPECT_EQ(login.platformKind(), PlatformKind::Ios);
    EXPECT_EQ(g_AdvertiserID, "ad-id");
    EXPECT_EQ(g_strHasLogin, "1");

    // In a shorter message "null" empties its field, while a field past the end keeps its earlier
    // value: field3 is still "3".
    ReEventMsg("KoravelLoginRec", "x$null$z");
    EXPECT_THAT((std::array{login.account, login.field1, login.channel, login.field3}),
                ElementsAre("x", "", "z", "3"));
}

TEST_F(Platform, AlarmsAreRememberedThroughAReLoginAndCancelledAtLaunch) {
    const auto schedule = [](const char* id) {
        platform().registerPushNotification(id, "hi", AlarmRepeat::Once, "", 5, false);
    };
    schedule("Off");
    EXPECT_THAT(takeHostEvents(), IsEmpty());

    g_OpenNotifications = 1;
    schedule("B");
    // The new instance can know of B only from the stored setting. The list then holds A once,
    // though it was scheduled twice, and in sorted order, though B came first.
    PlatformManager::RemoveInstance();
    schedule("A");
    schedule("A");
    EXPECT_EQ(Settings::getString("ClosePush"), "A,B,");
    takeHostEvents();

    platform().CancelAllLocallNotifications();
    EXPECT_THAT(takeHostEvents(), ElementsAre("StopPush|A", "StopPush|B"));
    EXPECT_EQ(Settings::getString("ClosePush", "unset"), "");
}

TEST_F(Platform, EveryStoredAlarmIdIsCancelledAndTheListEmptied) {
    // How the time grows with a long list is measured by scripts/bench (stored data), not here.
    constexpr int kIds = 1000;
    std::string stored;
    // The ids 0 to 9 repeat a hundred times, and each entry gets its own event, duplicates
    // included. The final "unended" has no comma after it and yields none.
    for (int id = 0; id < kIds; ++id) stored += std::to_string(id % 10) + ',';
    Settings::setString("ClosePush", stored + "unended");

    int lines = 0;  // a line for each event would flood the output
    engine::setLogSink([&](engine::LogLevel, std::string_view) { ++lines; });
    platform().CancelAllLocallNotifications();
    engine::setLogSink({});
    const std::vector<std::string> events = takeHostEvents();
    ASSERT_EQ(events.size(), static_cast<size_t>(kIds));
    EXPECT_EQ(events[kIds - 1], "StopPush|9");
    EXPECT_EQ(lines, kIds);
    EXPECT_EQ(Settings::getString("ClosePush", "unset"), "");
}

TEST_F(Platform, PeachAlarmsAreSetWhenTheirTimeChangesOrALaunchCancelledThem) {
    g_OpenNotifications = 1;
    const std::string first = "Push|CutPeach_1|" + textOf(TextId{40807}) + "|1|12:5:0|0|1";
    const std::string second = "Push|CutPeach_2|" + textOf(TextId{40807}) + "|1|19:0:0|0|1";

    platform().ProgressCutPeachPushNotifications(12, 5, 18, 0);
    takeHostEvents();
    // Only the second time changes, from 18:0 to 19:0, so only the second alarm is sent again.
    platform().ProgressCutPeachPushNotifications(12, 5, 19, 0);
    EXPECT_THAT(takeHostEvents(), ElementsAre(second));
    EXPECT_EQ(Settings::getString("CutPeachTime2"), "19:0:0");

    platform().CancelAllLocallNotifications();
    takeHostEvents();
    // The same times as before, yet both alarms are sent, because the cancel in between took them
    // away.
    platform().ProgressCutPeachPushNotifications(12, 5, 19, 0);
    EXPECT_THAT(takeHostEvents(), ElementsAre(first, second));
}

TEST_F(Platform, AMoveTokenLastsTwentyThreeHours) {
    EXPECT_TRUE(platform().IsReGetMSToken());
    platform().SetMoveServerToken("a-b-c-d-e");
    // 82800 seconds are 23 * 3600. The token still holds at exactly that age and lapses one second
    // later.
    passSeconds(82800);
    EXPECT_FALSE(platform().IsReGetMSToken());
    passSeconds(1);
    EXPECT_TRUE(platform().IsReGetMSToken());
}

}  // namespace
