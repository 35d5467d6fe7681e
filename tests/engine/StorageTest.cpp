#include <gmock/gmock.h>

#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/Settings.h"
#include "engine/services/TemporaryFolder.h"

namespace engine {
namespace {

class StorageTest : public testing::Test {
protected:
    StorageTest() {
        Files::setFolders(packaged.path(), writable.path());
        Settings::load();
    }

    TemporaryFolder packaged;
    TemporaryFolder writable;
};

TEST_F(StorageTest, ASearchPathPutFirstWinsAtOnce) {
    ASSERT_TRUE(Files::replace(packaged.path() + "a.txt", "packaged"));
    ASSERT_TRUE(Files::replace(writable.path() + "a.txt", "patched"));
    EXPECT_EQ(Files::read("a.txt"), "packaged");

    Files::putSearchPathFirst(writable.path());
    Files::putSearchPathFirst(writable.path());
    EXPECT_EQ(Files::read("a.txt"), "patched");
    EXPECT_EQ(Files::searchPaths().size(), 2U);
    EXPECT_EQ(Files::read("b.txt"), std::nullopt);
    EXPECT_EQ(Files::read(""), std::nullopt);
}

TEST_F(StorageTest, SettingsSurviveARestartAndKeepTheirKind) {
    Settings::setBool("sound", true);
    Settings::setInt("map", -7);
    Settings::setFloat("speed", 1.1f);
    Settings::setString("name", "勇者 \"A\"");
    Settings::load();

    EXPECT_TRUE(Settings::getBool("sound"));
    EXPECT_EQ(Settings::getInt("map"), -7);
    EXPECT_EQ(Settings::getFloat("speed"), 1.1f);
    EXPECT_EQ(Settings::getString("name"), "勇者 \"A\"");
    EXPECT_EQ(Settings::getInt("name", 3), 3);
    EXPECT_EQ(Settings::getString("absent", "default"), "default");
}

TEST_F(StorageTest, CorruptSettingsAreSetAside) {
    const std::string path = writable.path() + "settings.json";
    ASSERT_TRUE(Files::replace(path, "{\"map\": 7"));
    Settings::load();

    EXPECT_EQ(Settings::getInt("map", 1), 1);
    EXPECT_EQ(Files::read(path + ".corrupt"), "{\"map\": 7");
    Settings::setInt("map", 2);
    Settings::load();
    EXPECT_EQ(Settings::getInt("map"), 2);
}

// A value inside `levels` objects, under "deep" of the outermost.
std::string nestedSettings(int levels) {
    std::string text = "{\"deep\": ";
    for (int level = 1; level < levels; ++level) text += "{\"a\": ";
    return text + "1" + std::string(levels, '}');
}

TEST_F(StorageTest, SettingsNestedTooDeeplyAreSetAsideAndTheDefaultsSaved) {
    const std::string path = writable.path() + "settings.json";
    for (const int levels : {Settings::kDeepestNesting + 1, 20'000, 100'000}) {
        SCOPED_TRACE(levels);
        const std::string deep = nestedSettings(levels);
        ASSERT_TRUE(Files::replace(path, deep));
        Settings::load();
        EXPECT_EQ(Settings::getInt("map", 1), 1);
        Settings::setInt("map", 2);
        EXPECT_TRUE(Files::read(path + ".corrupt") == deep) << "the file as it was";

        Settings::load();
        EXPECT_EQ(Settings::getInt("map"), 2);
    }
}

TEST_F(StorageTest, SettingsAsDeepAsAllowedAreKept) {
    const std::string path = writable.path() + "settings.json";
    ASSERT_TRUE(Files::replace(path, nestedSettings(Settings::kDeepestNesting)));
    Settings::load();
    Settings::setInt("other", 3);
    Settings::load();

    EXPECT_EQ(Settings::getInt("other"), 3);
    EXPECT_FALSE(Files::exists(path + ".corrupt"));
    EXPECT_EQ(Settings::getInt("deep", 1), 1) << "an object is no number";
}

TEST_F(StorageTest, EachCorruptSettingsFileIsKeptBesideTheEarlierOnesUntilTheOldestGoes) {
    const std::string path = writable.path() + "settings.json";
    for (const char* text : {"first", "second", "third", "fourth", "fifth"}) {
        ASSERT_TRUE(Files::replace(path, text));
        Settings::load();
    }
    EXPECT_EQ(Files::read(path + ".corrupt"), "fifth");
    EXPECT_EQ(Files::read(path + ".corrupt.1"), "fourth");
    EXPECT_EQ(Files::read(path + ".corrupt.2"), "third");
    EXPECT_EQ(Files::read(path + ".corrupt.3"), "second");
    EXPECT_FALSE(Files::exists(path + ".corrupt.4"));
    EXPECT_FALSE(Files::exists(path));
}

TEST(LogTest, MissingContentIsLoggedOnceForEachName) {
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    for (const char* name : {"a.png", "b.png", "a.png"}) logMissingContent(name);
    setLogSink({});
    EXPECT_THAT(lines, testing::ElementsAre("missing content: a.png", "missing content: b.png"));
}

}  // namespace
}  // namespace engine
