/*
 * Checks the file search, the saved settings and the setting aside of files that cannot be used.
 * Each test gets two fresh folders, one as the packaged content and one as the writable folder,
 * where settings.json lies. Calling Settings::load() again stands for a restart: it must bring
 * back what the setters wrote, or fall back to the defaults and move a bad file to a ".corrupt"
 * name. The last tests replace the file operations and the log sink to see failures and messages.
 */
#include <gmock/gmock.h>

#include <filesystem>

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
        // Settings are shared by the process. Loading from the empty folder drops what an earlier
        // test left.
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
    // Putting the same path first again must not list it twice, which the count of 2 confirms. The
    // name was read before the change, so an earlier result must not stick.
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
    // A value of another kind counts as absent, and the caller's default is returned.
    EXPECT_EQ(Settings::getInt("name", 3), 3);
    EXPECT_EQ(Settings::getString("absent", "default"), "default");
}

TEST_F(StorageTest, CorruptSettingsAreSetAside) {
    const std::string path = writable.path() + "settings.json";
    // The closing brace is lacking, as in a file cut short.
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
    // The outermost object is already open, so the loop starts at 1. Three levels give {"deep":
    // {"a": {"a": 1}}}.
    for (int level = 1; level < levels; ++level) text += "{\"a\": ";
    return text + "1" + std::string(levels, '}');
}

TEST_F(StorageTest, SettingsNestedTooDeeplyAreSetAsideAndTheDefaultsSaved) {
    const std::string path = writable.path() + "settings.json";
    // One level past the limit tests the boundary. The large depths could exhaust the stack of a
    // parser that calls itself for each level.
    for (const int levels : {Settings::kDeepestNesting + 1, 20'000, 100'000}) {
        SCOPED_TRACE(levels);
        const std::string deep = nestedSettings(levels);
        ASSERT_TRUE(Files::replace(path, deep));
        Settings::load();
        EXPECT_EQ(Settings::getInt("map", 1), 1);
        Settings::setInt("map", 2);
        // Compared with == so that a failure does not print the whole text.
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
    // The change saved the whole file again, so this load shows that the deep value can also be
    // written and read back.
    Settings::load();

    EXPECT_EQ(Settings::getInt("other"), 3);
    EXPECT_FALSE(Files::exists(path + ".corrupt"));
    EXPECT_EQ(Settings::getInt("deep", 1), 1) << "an object is no number";
}

// Each new file takes the plain name and pushes the earlier ones up by one number. Four are kept,
// so "first" is gone after the fifth.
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
    // Loading writes no new file in place of the bad one. That waits for the first change.
    EXPECT_FALSE(Files::exists(path));
}

// 50 MB of settings once took 19 s to the home page, and were written again at every change.
TEST_F(StorageTest, SettingsFarLargerThanTheGameWritesAreSetAsideUnread) {
    const std::string path = writable.path() + "settings.json";
    const std::string opening = "{\"map\": 7, \"padding\": \"";
    const std::string closing = "\"}";
    // Pads the text to exactly `size` bytes, so the limit can be tested to the byte: kLargestFile
    // still loads and one more does not.
    const auto ofSize = [&](std::uintmax_t size) {
        return opening + std::string(size - opening.size() - closing.size(), 'x') + closing;
    };
    std::vector<std::string> log;
    setLogSink([&](LogLevel, std::string_view line) { log.emplace_back(line); });

    ASSERT_TRUE(Files::replace(path, ofSize(Settings::kLargestFile)));
    Settings::load();
    EXPECT_EQ(Settings::getInt("map"), 7);
    EXPECT_THAT(log, testing::IsEmpty());

    const std::string tooLarge = ofSize(Settings::kLargestFile + 1);
    ASSERT_TRUE(Files::replace(path, tooLarge));
    Settings::load();
    // The sink refers to the local log, so it is removed before that goes out of scope.
    setLogSink({});
    EXPECT_EQ(Settings::getInt("map", 1), 1);
    EXPECT_TRUE(Files::read(path + ".corrupt") == tooLarge) << "the file as it was";
    EXPECT_THAT(log, testing::Contains(testing::HasSubstr("far larger than the game writes")));
    Settings::setInt("map", 2);
    // The new file holds only the new value, with nothing of the padding.
    EXPECT_LT(Files::read(path).value_or("").size(), 100U);
}

// One way of setting aside serves the settings and the patching, whose leftovers may be stuck for good.
TEST_F(StorageTest, SettingAsidePassesByACopyThatCannotMove) {
    const std::string path = writable.path() + "a";
    std::string stuck;
    // Both operations look at `stuck` when they are called, so assigning it later chooses which
    // path refuses to move.
    const Files::Aside how{
        .ending = "",
        .kept = 2,
        .rename =
            [&](const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error) {
                if (from == stuck) {
                    error = std::make_error_code(std::errc::operation_not_permitted);
                } else {
                    Files::renameAsIs(from, to, error);
                }
            },
        .remove =
            [&](const std::filesystem::path& removed) {
                return removed != stuck && Files::removeAll(removed);
            }};
    const auto setAside = [&](const char* contents) {
        EXPECT_TRUE(Files::replace(path, contents));
        return Files::setAside(path, how);
    };

    EXPECT_EQ(setAside("first"), path + ".1");
    EXPECT_EQ(setAside("second"), path + ".1");
    EXPECT_EQ(Files::read(path + ".2"), "first");
    stuck = path + ".1";
    // The copy at .1 stays where it is, and the newest takes the next number instead.
    EXPECT_EQ(setAside("third"), path + ".2");
    EXPECT_EQ(setAside("fourth"), path + ".2");
    EXPECT_EQ(Files::read(path + ".1"), "second");
    EXPECT_EQ(Files::read(path + ".2"), "fourth");
    // The stuck copy does not use up a place: two others are kept beside it, at .2 and .3.
    EXPECT_EQ(Files::read(path + ".3"), "third");

    stuck = path;
    // Here the file itself cannot move, so there is no new name to return and it stays in place.
    // The older copies had already shifted, which moved "fourth" to .3 and dropped "third".
    EXPECT_EQ(setAside("fifth"), std::nullopt);
    EXPECT_EQ(Files::read(path), "fifth");
    EXPECT_EQ(Files::read(path + ".3"), "fourth") << "the oldest went all the same";
}

TEST(LogTest, MissingContentIsLoggedOnceForEachName) {
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The repeated name adds no line, so three calls give two.
    for (const char* name : {"a.png", "b.png", "a.png"}) logMissingContent(name);
    setLogSink({});
    EXPECT_THAT(lines, testing::ElementsAre("missing content: a.png", "missing content: b.png"));
}

}  // namespace
}  // namespace engine
