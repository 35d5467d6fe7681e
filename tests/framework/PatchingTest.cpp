#include <gmock/gmock.h>

#include <cstring>
#include <filesystem>
#include <thread>

#include "data/tables/CStaticDB.h"
#include "data/tables/Text.h"
#include "desktop/GameRun.h"
#include "engine/services/Files.h"
#include "engine/services/Settings.h"
#include "engine/services/TemporaryFolder.h"
#include "framework/CGameManager.h"
#include "framework/patch/CCurlResDown.h"
#include "framework/patch/PatchInstaller.h"
#include "framework/platform/PlatformManager.h"
#include "tests/framework/patch/Archives.h"
#include "tests/support/GameTest.h"
#include "tests/support/Placement.h"
#include "tests/support/Restore.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

using localserver::Site;

// The archive's only entry claims to hold fewer bytes than it does, in both of its headers.
std::string understated(std::string archive, uint32_t size) {
    constexpr std::size_t kLocalSizeAt = 22;
    constexpr std::size_t kCentralSizeAt = 24;
    std::memcpy(&archive[archive.find("PK\3\4") + kLocalSizeAt], &size, sizeof size);
    std::memcpy(&archive[archive.find("PK\1\2") + kCentralSizeAt], &size, sizeof size);
    return archive;
}

std::string damaged(std::string archive, std::string_view contents) {
    archive[archive.find(contents)] ^= 1;
    return archive;
}

// The directory's record of the last entry no longer reads as one.
std::string lastRecordDamaged(std::string archive) {
    archive[archive.rfind("PK\1\2")] ^= 1;
    return archive;
}

struct Listing {
    bool oneFileName = false;     // every patch is "patch.zip", in a folder of its own
    bool blankAfterSize = false;  // which lists no size
};

class PatchingTest : public GameTest {
protected:
    void SetUp() override { ASSERT_TRUE(launch({.saveFolder = m_saves.path()})); }

    static std::string patchFolder() { return Files::writablePath() + g_strVer + "/"; }
    // Where the archive of patch N, offered as "/patches/N.zip", is downloaded to.
    static std::string downloaded(int number) {
        return patchFolder() + std::to_string(number) + '-' + std::to_string(number) + ".zip";
    }

    void offer(const std::map<int, std::string>& archives, Listing listing = {}) {
        std::map<std::string, std::string> files;
        for (const auto& [number, bytes] : archives) {
            const std::string path =
                "/patches/" + std::to_string(number) + (listing.oneFileName ? "/patch.zip" : ".zip");
            files[path] = bytes;
            files[localserver::kPatchListPath] +=
                std::string(g_strVer) + '.' + std::to_string(number) + ' ' + server().urlOf(path) + " - " +
                std::to_string(bytes.size()) + (listing.blankAfterSize ? " \n" : "\n");
        }
        server().withSite([&](Site& site) { site.files = files; });
    }

    void startLogin() {
        waitScene(E_Scene_State::LoginMode);
        wait(1);
        tap({320, 480});
    }

    // Accepts the prompt. The download runs in real time.
    void download() {
        waitText("检测到更新文件");
        tapText("OK");
        const auto isDone = [] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return !gameManager().getCurlResDown()->isVisible();
        };
        waitUntil(isDone, "the download");
    }

    size_t fetches(const std::string& path) {
        return std::ranges::count_if(server().webRequests(), [&](const localserver::WebRequest& request) {
            return request.method == "GET" && request.path == path;
        });
    }

    TemporaryFolder m_saves;
};

TEST_F(PatchingTest, PatchesInstallInOrderOverPackagedFilesAndOnlyOnce) {
    const std::map<int, std::string> patches{
        {9, zipOf({{"Display.xml", "<nine/>"}, {"deep/", ""}, {"deep/er/a.txt", "kept"}})},
        // Far more than the list says, but within what packing text allows for.
        {10, zipOf({{"Display.xml", "<ten/>"}, {"big.txt", std::string(600'000, 'z')}}, Packing::Deflated)},
    };
    offer(patches);
    startLogin();
    download();
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
    EXPECT_EQ(Files::read("Display.xml"), "<ten/>");
    EXPECT_EQ(Files::read("deep/er/a.txt"), "kept");
    EXPECT_EQ(Files::read("big.txt").value_or("").size(), 600'000U);
    EXPECT_FALSE(Files::exists(downloaded(10)));

    ASSERT_TRUE(launch({.saveFolder = m_saves.path()}));
    offer(patches);
    ASSERT_TRUE(logIn());
    EXPECT_EQ(fetches("/patches/10.zip"), 0U);
    EXPECT_EQ(Files::read("Display.xml"), "<ten/>");
}

TEST_F(PatchingTest, TheProgressBarStandsLowOnTheScreen) {
    expectPlaced(gameManager().getCurlResDown(),
                 {
                     {.what = "LoadingBack.png", .at = {320, 70}, .scale = 0.8f},
                     {.what = "LoadingBar.png", .at = {320, 70}, .scale = 0.8f},
                     {.what = textOf(TextId{40498}), .at = {320, 70}, .style = FontStyle::Text20},
                 });
}

// Neither a file name that all patches share nor a size the list leaves out costs a patch.
TEST_F(PatchingTest, PatchesUnderOneFileNameAndWithoutListedSizesAllInstall) {
    std::string picture(2 << 20, '\0');  // packs badly, like the pictures that patches mostly hold
    std::ranges::generate(picture,
                          [seed = 1U]() mutable { return static_cast<char>((seed *= 69069U) >> 24); });
    offer({{7, zipOf({{"seven.txt", "7"}, {"Display.xml", "<seven/>"}})},
           {8, zipOf({{"Display.xml", "<eight/>"}, {"picture.png", picture}})}},
          {.oneFileName = true, .blankAfterSize = true});
    startLogin();
    download();
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
    EXPECT_EQ(Files::read("seven.txt"), "7");
    EXPECT_EQ(Files::read("Display.xml"), "<eight/>");
    EXPECT_EQ(Files::read("picture.png"), picture);
    EXPECT_EQ(Settings::getString("SmallVersion"), "8");
}

// An optional patch that the player declines is not offered again while the game runs; a forced one ends it.
TEST_F(PatchingTest, DecliningAPatch) {
    offer({{1, zipOf({{"Display.xml", "<one/>"}})}});
    server().withSite([](Site& site) { site.forcedPatch = false; });
    startLogin();
    ASSERT_TRUE(waitText("检测到更新文件"));
    tapText("Cancel");
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));

    server().forgetRequests();
    server().dropLink();
    ASSERT_TRUE(tapText("Reconnect"));
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
    EXPECT_EQ(fetches(localserver::kPatchListPath) + fetches("/patches/1.zip"), 0U);
    EXPECT_EQ(Settings::getString("SmallVersion", "0"), "0");
    EXPECT_NE(Files::read("Display.xml"), "<one/>");

    ASSERT_TRUE(launch({.saveFolder = m_saves.path()}));
    offer({{1, zipOf({{"Display.xml", "<one/>"}})}});
    startLogin();
    ASSERT_TRUE(waitText("检测到更新文件"));
    tapText("Cancel");
    EXPECT_TRUE(run().isOver());
}

TEST_F(PatchingTest, ADownloadGoesOnFromWhatIsOnDisk) {
    const std::string first = zipOf({{"a.txt", std::string(5000, 'a')}});
    const std::string second = zipOf({{"b.txt", "b"}});
    const std::string third = zipOf({{"c.txt", "c"}});
    ASSERT_TRUE(Files::replace(downloaded(1), first.substr(0, 3000)));
    ASSERT_TRUE(Files::replace(downloaded(2), second));
    ASSERT_TRUE(Files::replace(downloaded(3), third + "too long"));

    // Only a download that leaves the first part alone can succeed.
    offer({{1, std::string(3000, 'x') + first.substr(3000)}, {2, second}, {3, third}});
    server().withSite([](Site& site) { site.failingPaths = {"/patches/3.zip"}; });
    startLogin();
    download();
    EXPECT_TRUE(popups().isShown(PopupKind::ConnectionFailure));
    EXPECT_EQ(Files::read(downloaded(3)), third + "too long");

    server().withSite([](Site& site) { site.failingPaths.clear(); });
    ASSERT_TRUE(tapText("Reconnect"));
    download();
    EXPECT_EQ(Settings::getString("SmallVersion"), "3");
    EXPECT_EQ(Files::read("a.txt"), std::string(5000, 'a'));
    EXPECT_EQ(Files::read("c.txt"), "c");
    EXPECT_EQ(fetches("/patches/1.zip"), 1U);
    EXPECT_EQ(fetches("/patches/2.zip"), 0U);
}

// Such a server sends the whole file again, in place of what an earlier run left of it.
TEST_F(PatchingTest, AServerThatCannotSendTheRestSendsAll) {
    const std::string archive = zipOf({{"a.txt", std::string(5000, 'a')}});
    ASSERT_TRUE(Files::replace(downloaded(1), archive.substr(0, 3000)));
    offer({{1, archive}});
    server().withSite([](Site& site) { site.byteRanges = false; });
    startLogin();
    download();
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
    EXPECT_EQ(Files::read("a.txt"), std::string(5000, 'a'));
    // The refused resume, then the whole file.
    EXPECT_EQ(fetches("/patches/1.zip"), 2U);
}

TEST_F(PatchingTest, ARunWithABrokenArchiveInstallsNoneOfItsPatches) {
    offer({{1, zipOf({{"Display.xml", "<one/>"}})}});
    startLogin();
    download();
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));

    const std::string third = zipOf({{"a.txt", "a"}, {"b.txt", "contents"}});
    ASSERT_TRUE(launch({.saveFolder = m_saves.path()}));
    offer({{2, zipOf({{"Display.xml", "<two/>"}, {"new.txt", "new"}})}, {3, damaged(third, "contents")}});
    startLogin();
    download();
    EXPECT_TRUE(popups().isShown(PopupKind::ConnectionFailure));
    EXPECT_EQ(Settings::getString("SmallVersion"), "1");
    EXPECT_EQ(Files::read("Display.xml"), "<one/>");
    EXPECT_FALSE(Files::exists("new.txt") || Files::exists("a.txt"));
    EXPECT_FALSE(Files::exists(downloaded(3)));

    // The sound archive waits on disk for the next try.
    offer({{2, zipOf({{"Display.xml", "<two/>"}, {"new.txt", "new"}})}, {3, third}});
    ASSERT_TRUE(tapText("Reconnect"));
    download();
    EXPECT_EQ(Settings::getString("SmallVersion"), "3");
    EXPECT_EQ(Files::read("Display.xml"), "<two/>");
    EXPECT_EQ(Files::read("b.txt"), "contents");
    EXPECT_EQ(fetches("/patches/2.zip"), 1U);
}

// The folder being built cannot take the patch folder's place.
TEST_F(PatchingTest, APatchThatCannotMoveInLeavesThePatchFolderAndItsNumber) {
    offer({{1, zipOf({{"Display.xml", "<one/>"}, {"sub/a.txt", "a"}})}});
    startLogin();
    download();
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));

    const std::filesystem::path folder = patchFolderPath(patchFolder());
    {
        const Substitute failingMove(
            CCurlResDown::folderMoves().rename,
            [&](const std::filesystem::path& from, const std::filesystem::path& to, std::error_code& error) {
                if (to == folder && from.string().ends_with(".next")) {
                    error = std::make_error_code(std::errc::io_error);
                } else {
                    PatchFolderMoves::renameAsIs(from, to, error);
                }
            });
        ASSERT_TRUE(launch({.saveFolder = m_saves.path()}));
        offer({{2, zipOf({{"Display.xml", "<two/>"}, {"sub/a.txt", "new a"}, {"new.txt", "new"}})}});
        startLogin();
        download();
        EXPECT_TRUE(popups().isShown(PopupKind::ConnectionFailure));
        EXPECT_EQ(Settings::getString("SmallVersion"), "1");
        EXPECT_EQ(Files::read("Display.xml"), "<one/>");
        EXPECT_EQ(Files::read("sub/a.txt"), "a");
        EXPECT_FALSE(Files::exists("new.txt"));
    }
    ASSERT_TRUE(tapText("Reconnect"));
    download();
    EXPECT_EQ(Settings::getString("SmallVersion"), "2");
    EXPECT_EQ(Files::read("sub/a.txt"), "new a");
    EXPECT_EQ(Files::read("new.txt"), "new");
}

// The folder that a run set aside holds a file that nobody can remove. It once failed every later run, so
// that the player met the failure dialog at every Reconnect.
TEST_F(PatchingTest, ASetAsideFolderThatCannotGoDoesNotStopTheNextRun) {
    const std::string aside = patchFolderPath(patchFolder()).string() + ".old";
    ASSERT_TRUE(std::filesystem::create_directories(aside));
    ASSERT_TRUE(Files::replace(aside + "/stuck", ""));
    const Substitute stuckFileStays(
        CCurlResDown::folderMoves().removeAll, [](const std::filesystem::path& path) {
            return !std::filesystem::exists(path / "stuck") && PatchFolderMoves::removeWhole(path);
        });
    offer({{1, zipOf({{"Display.xml", "<one/>"}})}});
    startLogin();
    download();
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
    EXPECT_EQ(Settings::getString("SmallVersion"), "1");
    EXPECT_EQ(Files::read("Display.xml"), "<one/>");
    EXPECT_THAT(run().errors(), testing::Contains(testing::HasSubstr("set aside as " + aside + ".1")));
}

// The folder that the last run set aside is itself immutable, so that it can be neither removed nor set
// aside. Every start with a patch to install once ended in the failure dialog, and the player never reached
// the home page.
TEST_F(PatchingTest, ASetAsideFolderThatCannotEvenMoveDoesNotStopTheNextRun) {
    const std::string aside = patchFolderPath(patchFolder()).string() + ".old";
    ASSERT_TRUE(std::filesystem::create_directories(aside));
    const Substitute moves(CCurlResDown::folderMoves(), immovable(aside));
    offer({{1, zipOf({{"Display.xml", "<one/>"}})}});
    startLogin();
    download();
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
    EXPECT_EQ(Settings::getString("SmallVersion"), "1");
    EXPECT_EQ(Files::read("Display.xml"), "<one/>");
    EXPECT_TRUE(std::filesystem::exists(aside));
}

// The stored number once stood whatever the folder held: patches below it were never fetched, and a run cut
// off after its swap kept the number of the run before it.
TEST_F(PatchingTest, TheStoredPatchNumberIsWhatThePatchFolderHolds) {
    Settings::setString("SmallVersion", "5");
    ASSERT_TRUE(launch({.saveFolder = m_saves.path()}));
    EXPECT_EQ(Settings::getString("SmallVersion"), "0");
    EXPECT_THAT(run().errors(), testing::Contains(testing::HasSubstr("not up to 5")));
    offer({{1, zipOf({{"one.txt", "1"}})}, {2, zipOf({{"two.txt", "2"}})}});
    startLogin();
    download();
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
    EXPECT_EQ(Files::read("one.txt"), "1");
    EXPECT_EQ(Settings::getString("SmallVersion"), "2");

    for (const char* stored : {"0", "7"}) {
        Settings::setString("SmallVersion", stored);
        ASSERT_TRUE(launch({.saveFolder = m_saves.path()}));
        EXPECT_EQ(Settings::getString("SmallVersion"), "2") << stored;
    }

    // A mark from before marks listed their files is read as it was.
    ASSERT_TRUE(Files::replace(patchFolder() + ".patch-number", "2"));
    ASSERT_TRUE(launch({.saveFolder = m_saves.path()}));
    EXPECT_EQ(Settings::getString("SmallVersion"), "2");
    EXPECT_EQ(Files::read("one.txt"), "1");
}

// Random bytes in place of the hero table, the dungeon table cut in half and a picture that is none once
// stood in for the packaged files at every start, without a word; the tower's "Go!" never showed.
TEST_F(PatchingTest, APatchedFileThatCannotBeReadGivesWayAndIsFetchedAgain) {
    const std::string packaged = Files::searchPaths().back();
    const std::string dungeons = Files::read(packaged + "data/dungeon.csv").value();
    std::string noise(5000, '\0');
    std::ranges::generate(noise, [seed = 7U]() mutable { return static_cast<char>((seed *= 69069U) >> 24); });
    const std::string damaging = zipOf({{"data/", ""},
                                        {"data/hero.csv", noise},
                                        {"data/dungeon.csv", dungeons.substr(0, dungeons.size() / 2)},
                                        {"new_ui/", ""},
                                        {"new_ui/LoadingBack.png", noise}});
    offer({{1, damaging}});
    startLogin();
    download();
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));

    for (const char* name : {"data/hero.csv", "data/dungeon.csv"}) {
        EXPECT_THAT(run().errors(), testing::Contains(testing::HasSubstr(name)));
        EXPECT_FALSE(std::filesystem::exists(patchFolder() + name)) << name;
    }
    EXPECT_EQ(Settings::getString("SmallVersion"), "0");
    StaticTables packagedTables;
    ASSERT_TRUE(packagedTables.loadFolder(packaged));
    EXPECT_EQ(CStaticDB::Instance()->heroes().size(), packagedTables.heroes().size());
    EXPECT_EQ(CStaticDB::Instance()->dungeons().size(), packagedTables.dungeons().size());
    EXPECT_EQ(CStaticDB::Instance()->towerFloors().size(), packagedTables.towerFloors().size());

    // The picture is first drawn at the next start, which fetches the patch again.
    ASSERT_TRUE(launch({.saveFolder = m_saves.path()}));
    EXPECT_THAT(run().errors(), testing::Contains(testing::HasSubstr("new_ui/LoadingBack.png")));
    EXPECT_FALSE(Files::exists(patchFolder() + "new_ui/LoadingBack.png"));
    offer({{1, zipOf({{"data/", ""}, {"data/hero.csv", Files::read(packaged + "data/hero.csv").value()}})}});
    startLogin();
    download();
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
    EXPECT_EQ(fetches("/patches/1.zip"), 1U);
    EXPECT_EQ(Settings::getString("SmallVersion"), "1");
    EXPECT_TRUE(Files::exists(patchFolder() + "data/hero.csv"));
}

// Half of each of these, patched, still read, or failed where nothing gave them up, and nothing was logged.
// Their sizes are looked at when the game starts: each goes with a log line, the packaged file serves, and
// the patch is fetched again.
TEST_F(PatchingTest, APatchedFileCutShortIsFoundWhenTheGameStarts) {
    const std::string packaged = Files::searchPaths().back();
    const char* const names[] = {
        "data/player_lvl.csv", "game.xml",         "Display.xml",          "Music/music.xml",
        "Skin/LoginHero.png",  "new_ui/btn_6.png", "myfont/TypeFont5.fnt", "UI/ClimbTower.plist",
        "fonts/Arial.ttf",     "Music/click.wav"};
    Entries entries;
    for (const std::string name : names) entries.emplace_back(name, Files::read(packaged + name).value());
    offer({{1, zipOf(entries)}});
    startLogin();
    download();
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
    for (const auto& [name, bytes] : entries) {
        ASSERT_TRUE(Files::replace(patchFolder() + name, bytes.substr(0, bytes.size() / 2))) << name;
    }

    ASSERT_TRUE(launch({.saveFolder = m_saves.path()}));
    for (const auto& [name, bytes] : entries) {
        EXPECT_THAT(run().errors(), testing::Contains(testing::AllOf(
                                        testing::HasSubstr(name), testing::HasSubstr("not what its patch"))));
        EXPECT_FALSE(std::filesystem::exists(patchFolder() + name)) << name;
        EXPECT_EQ(Files::read(name), bytes) << name;
    }
    EXPECT_EQ(Settings::getString("SmallVersion"), "0");
    EXPECT_EQ(markedPatchNumber(patchFolder()), 0);

    offer({{1, zipOf(entries)}});
    startLogin();
    download();
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));
    EXPECT_EQ(fetches("/patches/1.zip"), 1U);
    EXPECT_EQ(Settings::getString("SmallVersion"), "1");
    for (const auto& [name, bytes] : entries) EXPECT_EQ(Files::read(patchFolder() + name), bytes) << name;
}

// A digit changed in a patched table keeps its size and reads as a table, so once it served as it was.
TEST_F(PatchingTest, APatchedFileThatIsNotWhatItsPatchHeldIsFoundWhenItIsRead) {
    const std::string packaged = Files::searchPaths().back();
    const std::string heroes = Files::read(packaged + "data/hero.csv").value();
    offer({{1, zipOf({{"data/", ""}, {"data/hero.csv", heroes}})}});
    startLogin();
    download();
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));

    std::string changed = heroes;
    const std::size_t digit = changed.find_first_of("0123456789", changed.size() / 2);
    changed[digit] = changed[digit] == '1' ? '2' : '1';
    ASSERT_TRUE(Files::replace(patchFolder() + "data/hero.csv", changed));
    ASSERT_TRUE(launch({.saveFolder = m_saves.path()}));
    offer({{1, zipOf({{"data/", ""}, {"data/hero.csv", heroes}})}});
    ASSERT_TRUE(logIn());
    EXPECT_THAT(
        run().errors(),
        testing::Contains(testing::HasSubstr("data/hero.csv does not hold what its patch put there")));
    EXPECT_FALSE(std::filesystem::exists(patchFolder() + "data/hero.csv"));
    EXPECT_EQ(Settings::getString("SmallVersion"), "0");
}

// A run cut off between the two moves of its swap leaves the patch folder aside; the next start puts it back
// before it makes an empty one in its place.
TEST_F(PatchingTest, APatchFolderLeftAsideIsBackAtTheNextStart) {
    offer({{1, zipOf({{"Display.xml", "<one/>"}})}});
    startLogin();
    download();
    ASSERT_TRUE(waitScene(E_Scene_State::MainMenu));

    const std::string folder = std::filesystem::path(patchFolder()).parent_path().string();
    std::filesystem::rename(folder, folder + ".old");
    ASSERT_TRUE(launch({.saveFolder = m_saves.path()}));
    EXPECT_EQ(Files::read("Display.xml"), "<one/>");
    EXPECT_EQ(Settings::getString("SmallVersion"), "1");
    EXPECT_FALSE(std::filesystem::exists(folder + ".old"));
}

TEST_F(PatchingTest, ABadPatchShowsTheFailureAndInstallsNothing) {
    const std::string archives[]{
        "no archive",
        damaged(zipOf({{"x", "contents"}}), "contents"),
        damaged(zipOf({{"x", "sound"}, {"y", "contents"}}), "contents"),
        lastRecordDamaged(zipOf({{"x", "sound"}, {"y", "sound"}})),
        zipOf({{"../x", "out"}}),
        zipOf({{m_saves.path() + "x", "out"}}),
        understated(zipOf({{"x", "contents that run on"}}), 8),
        zipOf({{"x", std::string(3 << 20, '\0')}}, Packing::Deflated),  // a few kilobytes in the list
    };
    const auto expectFailure = [&] {
        download();
        EXPECT_TRUE(popups().isShown(PopupKind::ConnectionFailure));
        EXPECT_EQ(Settings::getString("SmallVersion", "0"), "0");
        EXPECT_FALSE(Files::exists("x") || Files::exists(m_saves.path() + "x") ||
                     Files::exists(downloaded(1)));
    };

    for (const std::string& archive : archives) {
        offer({{1, archive}});
        &archive == archives ? startLogin() : static_cast<void>(tapText("Reconnect"));
        expectFailure();
    }

    // A file in the folder's place stops even the superuser.
    offer({{1, zipOf({{"x", "good"}})}});
    const std::filesystem::path folder = std::filesystem::path(patchFolder()).parent_path();
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(Files::replace(folder, ""));
    tapText("Reconnect");
    expectFailure();
    EXPECT_EQ(server().count(MsgId::RequestDeviceLogin), 0U);
}

}  // namespace
