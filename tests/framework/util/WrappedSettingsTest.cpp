/*
 * Runs the JXKey setters and getters against a real settings.db in a temporary folder, or with no
 * database open at all. The fixture points the engine's folders at that temporary one before a
 * test calls InitDB, and removes the CDBUtil instance afterwards.
 */
#include <gtest/gtest.h>

#include "data/player/CPlayer.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/services/TemporaryFolder.h"
#include "framework/util/CDBUtil.h"
#include "framework/util/WrappedSettings.h"

namespace {

class WrappedSettings : public testing::Test {
protected:
    WrappedSettings() { engine::Files::setFolders(folder.path(), folder.path()); }
    // This body runs before the members are destroyed, so the instance goes while its folder still
    // exists.
    ~WrappedSettings() override { CDBUtil::RemoveInstance(); }

    int rowCount() { return database.getDataCount("SELECT * FROM MyTable"); }

    engine::TemporaryFolder folder;
    CDBUtil& database = *CDBUtil::Instance();
};

TEST_F(WrappedSettings, WithoutADatabaseEverythingFallsBack) {
    SetIntegerForJXKey("Volume", 3);
    EXPECT_NE(database.lastResult(), 0);
    // The 3 set above was stored nowhere, so the getter returns the 7 passed to it.
    EXPECT_EQ(GetIntegerForJXKey("Volume", 7), 7);
    EXPECT_FALSE(database.tableisExist("MyTable"));
}

TEST_F(WrappedSettings, ValuesOutliveTheConnectionAndKeysAreNeverSql) {
    const std::string hostileKey = "x'); DROP TABLE MyTable; --";
    ASSERT_TRUE(database.InitDB("settings.db"));
    SetIntegerForJXKey("Offset", 5);
    SetIntegerForJXKey("Offset", -12);
    SetBoolForJXKey("Sound", false);
    SetStringForJXKey("Empty", "");
    SetStringForJXKey(hostileKey, std::string(500, 'v'));

    // Opening the same file again makes the reads below depend on what was saved, not on the
    // earlier connection.
    ASSERT_TRUE(database.InitDB("settings.db"));
    EXPECT_EQ(GetIntegerForJXKey("Offset", 0), -12);
    EXPECT_EQ(GetIntegerForJXKey("Offcet", 9), 9);  // same ends, but no row
    // The fallback is true, so only a stored row can give false.
    EXPECT_FALSE(GetBoolForJXKey("Sound", true));
    EXPECT_EQ(GetStringForJXKey("Empty", "fallback"), "fallback");
    EXPECT_EQ(GetStringForJXKey(hostileKey, ""), std::string(500, 'v'));
}

TEST_F(WrappedSettings, AfterTheFirstRunAKeyKeepsItsOneRow) {
    engine::Settings::setBool("bConfig", true);
    player().init();
    ASSERT_TRUE(database.InitDB("settings.db"));
    SetIntegerForJXKey("Volume", 3);
    SetIntegerForJXKey("Volume", 4);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(GetIntegerForJXKey("Volume", 0), 4);
}

}  // namespace
