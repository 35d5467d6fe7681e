// An unreadable file goes only when it lies in the patch folder, however the folder and the path are written.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/services/TemporaryFolder.h"
#include "framework/patch/PatchRepair.h"

namespace {

namespace fs = std::filesystem;

class PatchRepairTest : public testing::Test {
protected:
    // The folder "patchwork" begins with the same letters as "patch", so comparing the paths as
    // plain text would take its file for one of the patch folder.
    PatchRepairTest() {
        for (const char* name : {"patch/ui/a.png", "patchwork/a.png", "settings.json"}) {
            fs::create_directories(fs::path(at(name)).parent_path());
            std::ofstream(at(name)) << "x";
        }
    }

    std::string at(const std::string& name) const { return m_root.path() + "/" + name; }

private:
    engine::TemporaryFolder m_root;
};

TEST_F(PatchRepairTest, RemovesAnUnreadableFileOfThePatchFolderOnly) {
    struct Case {
        std::string folder, path;
    };
    // The second and third paths start inside the patch folder, but their ".." steps lead out:
    // patch/ui/../../settings.json is the settings file beside it. With an empty folder, no path
    // counts as inside.
    const Case outside[] = {
        {at("patch"), at("patchwork/a.png")},
        {at("patch/"), at("patch/../settings.json")},
        {at("patch"), at("patch/ui/../../settings.json")},
        {"", at("settings.json")},
    };
    for (const Case& each : outside) {
        EXPECT_FALSE(PatchRepair::dropUnreadable(each.folder, each.path)) << each.folder << " " << each.path;
        EXPECT_TRUE(fs::exists(each.path)) << each.path;
    }

    for (const char* folder : {"patch", "patch/"}) {
        // Written anew in each round, since the round before removed it.
        std::ofstream(at("patch/ui/a.png")) << "x";
        EXPECT_TRUE(PatchRepair::dropUnreadable(at(folder), at("patch/ui/a.png"))) << folder;
        EXPECT_FALSE(fs::exists(at("patch/ui/a.png"))) << folder;
    }
}

}  // namespace
