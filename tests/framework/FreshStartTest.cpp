/*
 * Makes sure that a test run in one process leaves nothing for the next. A single test changes
 * replaceable functions, the clock, settings, global values and singletons, calls the fresh start
 * once and then checks that each is back at its starting state. Whatever is changed before that
 * call needs its check after it.
 */
#include <gtest/gtest.h>

#include "data/managers/CFarmManager.h"
#include "engine/core/Scheduler.h"
#include "engine/services/Clock.h"
#include "engine/services/Settings.h"
#include "framework/notice/CRunNoticeManager.h"
#include "framework/patch/CCurlResDown.h"
#include "framework/platform/PlatformManager.h"
#include "framework/startup/LaunchState.h"
#include "host/HostBridge.h"
#include "tests/support/NewProcess.h"

namespace {

// Far below any real time in seconds, so a clock that is still simulated is easily told from the
// real one.
constexpr int64_t kLongAgo = 1000;

void scheduleAlarm(const char* id) {
    // Set on each call, since the second alarm is scheduled after the fresh start has run.
    g_OpenNotifications = 1;
    platform().registerPushNotification(id, "hi", AlarmRepeat::Once, "", 5, false);
}

// A test that changes things and does not put them back: the fresh start before the next test, which
// names none of them, must. When game_tests runs whole in one process, that is what stands between tests.
TEST(FreshStart, PutsBackWhatATestLeftInSingletonsValuesAndSeams) {
    CCurlResDown::folderMoves().rename = [](const auto&, const auto&, std::error_code& error) {
        error = std::make_error_code(std::errc::io_error);
    };
    CCurlResDown::folderMoves().removeAll = [](const auto&) { return false; };
    engine::Clock::simulate(kLongAgo);
    engine::Scheduler::setTimeScale(2);
    engine::Settings::setString("Left", "behind");
    g_LoginType = LoginType::DeviceId;
    g_bMobileSet = false;
    g_iReLogin = true;
    g_strPatchUrl = "http://127.0.0.1/patches/";
    g_DeviceMarkType = 0;
    PlatformManager::setInstallTime("1700000000");
    scheduleAlarm("Left");
    CRunNoticeManager::Instance()->AddRunNoticeInfo("a notice of the last test");
    // Asking for the instance is enough to create it, which gives the fresh start something to
    // remove.
    CFarmManager::Instance();

    startAsNewProcess();

    const PatchFolderMoves& moves = CCurlResDown::folderMoves();
    using Rename = decltype(&PatchFolderMoves::renameAsIs);
    using Remove = decltype(&PatchFolderMoves::removeWhole);
    // target() gives null when the function object holds another type, as it does for the lambdas
    // put in above. The pointer must therefore be checked before it is read to see which function
    // is back.
    ASSERT_NE(moves.rename.target<Rename>(), nullptr);
    EXPECT_EQ(*moves.rename.target<Rename>(), &PatchFolderMoves::renameAsIs);
    ASSERT_NE(moves.removeAll.target<Remove>(), nullptr);
    EXPECT_EQ(*moves.removeAll.target<Remove>(), &PatchFolderMoves::removeWhole);
    EXPECT_GT(engine::Clock::seconds(), kLongAgo + 1);
    EXPECT_EQ(engine::Scheduler::getTimeScale(), 1);
    EXPECT_EQ(engine::Settings::getString("Left"), "");
    EXPECT_EQ(g_LoginType, LoginType::Platform);
    EXPECT_TRUE(g_bMobileSet);
    EXPECT_FALSE(g_iReLogin);
    EXPECT_EQ(g_strPatchUrl, "");
    EXPECT_EQ(g_DeviceMarkType, kCapableDevice);
    EXPECT_EQ(PlatformManager::getInstallTime(), "");
    // existing() is asked here because Instance() would create a new object and hide whether the
    // old one had gone.
    EXPECT_EQ(CRunNoticeManager::existing(), nullptr);
    EXPECT_EQ(CFarmManager::existing(), nullptr);
    scheduleAlarm("New");
    // An id kept from before would stand in this list beside "New,".
    EXPECT_EQ(engine::Settings::getString("ClosePush"), "New,") << "the last test's alarm ids are forgotten";
}

}  // namespace
