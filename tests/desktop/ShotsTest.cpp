/*
 * Launches the game with a shots folder below a temporary one and checks where the screenshot
 * files land.
 */
#include <filesystem>

#include "engine/services/TemporaryFolder.h"
#include "tests/support/GameTest.h"

namespace {

using ShotsTest = GameTest;

TEST_F(ShotsTest, AShotGoesIntoTheFolderOfTheLaunchUnlessItsPathIsWhole) {
    const engine::TemporaryFolder scratch;
    desktop::Options options;
    options.shotsFolder = scratch.path() + "build/shots";
    ASSERT_TRUE(launch(options));
    ASSERT_TRUE(touchToLogIn());

    // A bare name lands in shotsFolder, the full path below stays as given, and both raise the
    // count.
    ASSERT_TRUE(shot("login.png"));
    ASSERT_TRUE(shot(scratch.path() + "elsewhere.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(options.shotsFolder + "/login.png"));
    EXPECT_TRUE(std::filesystem::is_regular_file(scratch.path() + "elsewhere.png"));
    EXPECT_EQ(shotCount(), 2);
}

}  // namespace
