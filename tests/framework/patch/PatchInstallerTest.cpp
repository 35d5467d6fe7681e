#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <map>

#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/TemporaryFolder.h"
#include "framework/patch/PatchInstaller.h"
#include "tests/framework/patch/Archives.h"

namespace {

namespace fs = std::filesystem;

/// Each file below a folder with its contents, each folder with "/".
using Tree = std::map<std::string, std::string>;

Tree treeOf(const fs::path& folder) {
    Tree tree;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder).string();
        tree[name] = entry.is_directory() ? "/" : engine::Files::read(entry.path().string()).value_or("?");
    }
    return tree;
}

// A file's line in the folder's mark: its size, its CRC-32 and its name.
std::string markLine(const std::string& name, std::string_view contents) {
    char checksum[9];
    std::snprintf(
        checksum, sizeof checksum, "%08lx",
        crc32(0, reinterpret_cast<const Bytef*>(contents.data()), static_cast<uInt>(contents.size())));
    return std::to_string(contents.size()) + ' ' + checksum + ' ' + name + '\n';
}

const Tree kInstalled{
    {"a.txt", "a of patch 1"}, {"keep.txt", "kept"}, {"sub", "/"}, {"sub/b.txt", "b of patch 1"}};
const std::vector<Entries> kRun{
    {{"a.txt", "a of patch 2"}, {"sub/", ""}, {"sub/z.txt", "z of patch 2"}},
    {{"e.txt", "e of patch 3"}, {"sub/b.txt", "b of patch 3"}, {"new/", ""}, {"new/n.txt", "n of patch 3"}},
};
constexpr int kRunNumber = 3;
const Tree kPatched{
    {"a.txt", "a of patch 2"},
    {"keep.txt", "kept"},
    {"sub", "/"},
    {"sub/b.txt", "b of patch 3"},
    {"sub/z.txt", "z of patch 2"},
    {"e.txt", "e of patch 3"},
    {"new", "/"},
    {"new/n.txt", "n of patch 3"},
    // The files that the run unpacked, in the order of their names; the installed ones were there before
    // marks listed files.
    {".patch-number", "3\n" + markLine("a.txt", "a of patch 2") + markLine("e.txt", "e of patch 3") +
                          markLine("new/n.txt", "n of patch 3") + markLine("sub/b.txt", "b of patch 3") +
                          markLine("sub/z.txt", "z of patch 2")}};

// A folder that holds this file cannot be removed, as with a file that the storage keeps immutable.
constexpr const char* kStuck = "stuck";

bool removeUnlessStuck(const fs::path& path) {
    return !fs::exists(path / kStuck) && PatchFolderMoves::removeWhole(path);
}

class PatchInstallerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([this](engine::LogLevel, std::string_view line) { m_log.emplace_back(line); });
        layInstalled();
        for (std::size_t index = 0; index < kRun.size(); ++index) {
            m_archives.push_back(m_root.path() + std::to_string(index) + ".zip");
            engine::Files::replace(m_archives.back(), zipOf(kRun[index]));
        }
    }
    void TearDown() override { engine::setLogSink({}); }

    void layInstalled() {
        fs::remove_all(m_patches);
        fs::create_directories(m_patches);
        for (const auto& [name, contents] : kInstalled) {
            if (contents == "/") {
                fs::create_directories(m_patches / name);
            } else {
                engine::Files::replace((m_patches / name).string(), contents);
            }
        }
    }

    bool install(PatchFolderMoves moves = {}) {
        return installInto(m_patches.string() + "/", std::move(moves));
    }

    bool installInto(const fs::path& folder, PatchFolderMoves moves = {}) {
        PatchInstaller installer(folder, std::move(moves));
        for (const std::string& archive : m_archives) {
            if (!installer.unpack(archive, 0)) return false;
        }
        return installer.commit(kRunNumber);
    }

    /// The moves of a whole run, counted in one; the patch folder is laid afresh after it.
    int movesOfARun() {
        int moves = 0;
        EXPECT_TRUE(install({.rename = [&](const fs::path& from, const fs::path& to, std::error_code& error) {
            ++moves;
            PatchFolderMoves::renameAsIs(from, to, error);
        }}));
        layInstalled();
        return moves;
    }

    /// The patch folder and nothing beside it but the archives and `alsoBeside`.
    void expectAlone(const Tree& tree, const std::vector<std::string>& alsoBeside = {}) {
        EXPECT_EQ(treeOf(m_patches), tree);
        std::vector<std::string> beside;
        for (const auto& entry : fs::directory_iterator(m_root.path()))
            beside.push_back(entry.path().filename());
        std::vector<std::string> expected{"1.0.3", "0.zip", "1.zip"};
        expected.insert(expected.end(), alsoBeside.begin(), alsoBeside.end());
        EXPECT_THAT(beside, testing::UnorderedElementsAreArray(expected));
    }

    engine::TemporaryFolder m_root;
    const fs::path m_patches = m_root.path() + "1.0.3";
    std::vector<std::string> m_archives;
    std::vector<std::string> m_log;
};

TEST_F(PatchInstallerTest, AMoveThatFailsAtAnyStepLeavesTheFolderAsItWas) {
    // One move for each file of the run, then two for the swap of the folders.
    const int runMoves = movesOfARun();
    ASSERT_GE(runMoves, 3);
    for (int failing = 1; failing <= runMoves; ++failing) {
        int moves = 0;
        const auto renameFailingOnce = [&](const fs::path& from, const fs::path& to, std::error_code& error) {
            if (++moves == failing) {
                error = std::make_error_code(std::errc::io_error);
                return;
            }
            PatchFolderMoves::renameAsIs(from, to, error);
        };
        EXPECT_FALSE(install({.rename = renameFailingOnce})) << "move " << failing;
        // The second move of the swap failing, the first is undone.
        EXPECT_EQ(moves, failing == runMoves ? runMoves + 1 : failing) << "move " << failing;
        expectAlone(kInstalled);
    }
    EXPECT_TRUE(install());
    expectAlone(kPatched);
    EXPECT_EQ(markedPatchNumber(m_patches), kRunNumber);
}

// The moment between the two moves of the swap, as a run cut off there leaves it.
TEST_F(PatchInstallerTest, AFolderLeftAsideIsPutBackByTheNextStart) {
    const int runMoves = movesOfARun();
    int moves = 0;
    const auto renameFailingFromTheSwap = [&](const fs::path& from, const fs::path& to,
                                              std::error_code& error) {
        if (++moves < runMoves) {
            PatchFolderMoves::renameAsIs(from, to, error);
        } else {
            error = std::make_error_code(std::errc::io_error);
        }
    };
    EXPECT_FALSE(install({.rename = renameFailingFromTheSwap}));
    EXPECT_FALSE(fs::exists(m_patches));

    recoverPatchFolder(m_patches);
    expectAlone(kInstalled);
    EXPECT_TRUE(install());
    expectAlone(kPatched);
}

// Given without it, the folder once became its parent, which the swap would have moved aside whole.
TEST_F(PatchInstallerTest, ThePatchFolderIsTheSameWithOrWithoutItsFinalSlash) {
    for (const fs::path& folder : {m_patches, fs::path(m_patches.string() + "/"), m_patches / "." / ""}) {
        EXPECT_EQ(patchFolderPath(folder), m_patches) << folder;
        layInstalled();
        EXPECT_TRUE(installInto(folder)) << folder;
        expectAlone(kPatched);
    }
    EXPECT_TRUE(markPatchNumber(m_patches.string() + "/", 7));
    EXPECT_EQ(markedPatchNumber(m_patches), 7);
}

// A folder that cannot go from where a run needs room, such as the folder that the last run set aside
// with an immutable file in it, once failed every later run.
TEST_F(PatchInstallerTest, ALeftoverThatCannotBeRemovedIsSetAsideAndTheRunGoesOn) {
    for (const char* ending : {".old", ".next", ".unpacking"}) {
        const fs::path leftover = m_patches.string() + ending;
        fs::create_directories(leftover);
        engine::Files::replace((leftover / kStuck).string(), "");
        m_log.clear();
        layInstalled();

        EXPECT_TRUE(install({.removeAll = removeUnlessStuck})) << ending;
        expectAlone(kPatched, {"1.0.3" + std::string(ending) + ".1"});
        EXPECT_THAT(m_log, testing::Contains(testing::HasSubstr("set aside as"))) << ending;

        // The next run neither stops at it nor sets aside more.
        layInstalled();
        EXPECT_TRUE(install({.removeAll = removeUnlessStuck})) << ending;
        expectAlone(kPatched, {"1.0.3" + std::string(ending) + ".1"});

        // Once it can go, it goes.
        fs::remove(leftover.string() + ".1/" + kStuck);
        recoverPatchFolder(m_patches);
        expectAlone(kPatched);
    }
}

// A folder where a run needs room that can be neither removed nor set aside, as an immutable one cannot,
// once failed every later run: the player met the failure dialog at every start.
TEST_F(PatchInstallerTest, APlaceThatCanNeitherGoNorMoveIsPassedBy) {
    for (const char* ending : {".old", ".next", ".unpacking"}) {
        SCOPED_TRACE(ending);
        const fs::path stuck = m_patches.string() + ending;
        fs::create_directories(stuck);
        engine::Files::replace((stuck / "theirs").string(), "");
        for (int run = 1; run <= 2; ++run) {
            layInstalled();
            EXPECT_TRUE(install(immovable(stuck))) << "run " << run;
            expectAlone(kPatched, {"1.0.3" + std::string(ending)});
        }
        fs::remove_all(stuck);
    }
}

// With the usual place for the folder it replaces taken, a run cut off in its swap leaves the patch folder
// in another; the next start finds it there, and not in an older one that a run once set aside.
TEST_F(PatchInstallerTest, AFolderLeftAsideInAnotherPlaceIsPutBack) {
    const fs::path stuck = m_patches.string() + ".old";
    fs::create_directories(stuck);
    EXPECT_FALSE(install(immovable(stuck, [&](const fs::path& to) { return to == m_patches; })));
    EXPECT_FALSE(fs::exists(m_patches));

    const fs::path setAsideBefore = m_patches.string() + ".old.1";
    fs::create_directories(setAsideBefore);
    engine::Files::replace((setAsideBefore / "a.txt").string(), "of an older run");
    recoverPatchFolder(m_patches, immovable(stuck));
    expectAlone(kInstalled, {"1.0.3.old"});
}

// An empty path once named ".unpacking", ".next" and ".old" in the current folder, and threw them away.
TEST_F(PatchInstallerTest, AnEmptyPathTouchesNothingBesideTheCurrentFolder) {
    const fs::path startedIn = fs::current_path();
    fs::current_path(m_root.path());
    const std::vector<std::string> others{".unpacking", ".next", ".old"};
    for (const std::string& name : others) {
        fs::create_directory(m_root.path() + name);
        engine::Files::replace(m_root.path() + name + "/theirs", name);
    }

    recoverPatchFolder("");
    EXPECT_THAT(m_log, testing::Contains(testing::HasSubstr("no patch folder")));
    EXPECT_FALSE(installInto(""));
    fs::current_path(startedIn);

    expectAlone(kInstalled, others);
    for (const std::string& name : others)
        EXPECT_EQ(engine::Files::read(m_root.path() + name + "/theirs"), name) << name;
}

TEST(PatchInstaller, TheUnpackingBoundGrowsWithTheListedSizeAndNeverWraps) {
    const std::vector<int64_t> sizes{-1,       0, 1, 20480, INT32_MAX, int64_t{1} << 40, INT64_MAX / 32 + 1,
                                     INT64_MAX};
    for (std::size_t index = 1; index < sizes.size(); ++index) {
        EXPECT_LE(PatchInstaller::mostUnpackedBytes(sizes[index - 1]),
                  PatchInstaller::mostUnpackedBytes(sizes[index]))
            << sizes[index];
    }
    EXPECT_EQ(PatchInstaller::mostUnpackedBytes(-1), PatchInstaller::mostUnpackedBytes(0));
    EXPECT_GT(PatchInstaller::mostUnpackedBytes(20480), 20480U * 32);
}

}  // namespace
