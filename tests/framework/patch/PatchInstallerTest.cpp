#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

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

const Tree kInstalled{
    {"a.txt", "a of patch 1"}, {"keep.txt", "kept"}, {"sub", "/"}, {"sub/b.txt", "b of patch 1"}};
const std::vector<Entries> kRun{
    {{"a.txt", "a of patch 2"}, {"sub/", ""}, {"sub/z.txt", "z of patch 2"}},
    {{"e.txt", "e of patch 3"}, {"sub/b.txt", "b of patch 3"}, {"new/", ""}, {"new/n.txt", "n of patch 3"}},
};
const Tree kPatched{
    {"a.txt", "a of patch 2"},     {"keep.txt", "kept"},      {"sub", "/"}, {"sub/b.txt", "b of patch 3"},
    {"sub/z.txt", "z of patch 2"}, {"e.txt", "e of patch 3"}, {"new", "/"}, {"new/n.txt", "n of patch 3"}};
// One move for each file of the run, then two for the swap of the folders.
constexpr int kMoves = 5 + 2;

class PatchInstallerTest : public testing::Test {
protected:
    void SetUp() override {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        fs::create_directories(m_patches);
        for (const auto& [name, contents] : kInstalled) {
            if (contents == "/") {
                fs::create_directories(m_patches / name);
            } else {
                engine::Files::replace((m_patches / name).string(), contents);
            }
        }
        for (std::size_t index = 0; index < kRun.size(); ++index) {
            m_archives.push_back(m_root.path() + std::to_string(index) + ".zip");
            engine::Files::replace(m_archives.back(), zipOf(kRun[index]));
        }
    }

    bool install(PatchInstaller::Rename rename = {}) {
        PatchInstaller installer(patchFolder(), rename ? rename : realRename);
        for (const std::string& archive : m_archives) {
            if (!installer.unpack(archive, 0)) return false;
        }
        return installer.commit();
    }

    /// The patch folder and nothing beside it but the archives.
    void expectAlone(const Tree& tree) {
        EXPECT_EQ(treeOf(m_patches), tree);
        std::vector<std::string> beside;
        for (const auto& entry : fs::directory_iterator(m_root.path()))
            beside.push_back(entry.path().filename());
        EXPECT_THAT(beside, testing::UnorderedElementsAre("1.0.3", "0.zip", "1.zip"));
    }

    std::string patchFolder() const { return m_patches.string() + "/"; }

    static void realRename(const fs::path& from, const fs::path& to, std::error_code& error) {
        fs::rename(from, to, error);
    }

    engine::TemporaryFolder m_root;
    const fs::path m_patches = m_root.path() + "1.0.3";
    std::vector<std::string> m_archives;
};

TEST_F(PatchInstallerTest, AMoveThatFailsAtAnyStepLeavesTheFolderAsItWas) {
    for (int failing = 1; failing <= kMoves; ++failing) {
        int moves = 0;
        const auto renameFailingOnce = [&](const fs::path& from, const fs::path& to, std::error_code& error) {
            if (++moves == failing) {
                error = std::make_error_code(std::errc::io_error);
                return;
            }
            realRename(from, to, error);
        };
        EXPECT_FALSE(install(renameFailingOnce)) << "move " << failing;
        EXPECT_EQ(moves, failing == kMoves ? kMoves + 1 : failing) << "move " << failing;
        expectAlone(kInstalled);
    }
    EXPECT_TRUE(install());
    expectAlone(kPatched);
}

// The moment between the two moves of the swap, as a run cut off there leaves it.
TEST_F(PatchInstallerTest, AFolderLeftAsideIsPutBackByTheNextInstaller) {
    int moves = 0;
    const auto renameFailingFromTheSwap = [&](const fs::path& from, const fs::path& to,
                                              std::error_code& error) {
        if (++moves < kMoves) {
            realRename(from, to, error);
        } else {
            error = std::make_error_code(std::errc::io_error);
        }
    };
    EXPECT_FALSE(install(renameFailingFromTheSwap));
    EXPECT_FALSE(fs::exists(m_patches));

    { const PatchInstaller next(patchFolder()); }
    expectAlone(kInstalled);
    EXPECT_TRUE(install());
    expectAlone(kPatched);
}

/// Runs the installation as a user without privileges, since the superuser writes through any permission
/// bits. The whole scratch folder becomes that user's. 2 when there is no such user to become, as for the
/// root of a user namespace that maps no other.
int installUnprivileged(const std::string& root, const std::function<bool()>& install) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() != 0) return install() ? 0 : 1;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        lchown(entry.path().c_str(), kNobody, kNobody);
    chown(root.c_str(), kNobody, kNobody);
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
        _exit(install() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 3;
}

TEST_F(PatchInstallerTest, AReadOnlyFolderGetsAWholeRunOrNone) {
    // A read-only folder inside the patch folder is replaced with the rest of it.
    fs::permissions(m_patches / "sub", fs::perms::owner_read | fs::perms::owner_exec);
    const int installed = installUnprivileged(m_root.path(), [&] { return install(); });
    if (installed == 2) GTEST_SKIP() << "no user without privileges to run as";
    EXPECT_EQ(installed, 0);
    expectAlone(kPatched);

    // Where the run's folder cannot be built, nothing changes.
    const auto installIntoReadOnly = [&] {
        PatchInstaller installer(patchFolder());
        for (const std::string& archive : m_archives) installer.unpack(archive, 0);
        fs::permissions(m_root.path(), fs::perms::owner_read | fs::perms::owner_exec);
        const bool committed = installer.commit();
        fs::permissions(m_root.path(), fs::perms::owner_all);
        return committed;
    };
    fs::remove_all(m_patches);
    SetUp();
    EXPECT_EQ(installUnprivileged(m_root.path(), installIntoReadOnly), 1);
    expectAlone(kInstalled);
}

}  // namespace
