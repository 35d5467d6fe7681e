// A downloaded patch archive, installed as the patching installs it: unpacked into a draft and then moved
// into a patch folder, which is emptied after each input. An entry that lands anywhere but inside that
// folder is a fault.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/TemporaryFolder.h"
#include "framework/patch/CZipArchive.h"
#include "framework/patch/PatchInstaller.h"

namespace fs = std::filesystem;

namespace {

struct Scratch {
    Scratch() {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        CZipArchive::createDirectory(patches);
    }

    engine::TemporaryFolder root;
    const std::string archive = root.path() + "patch.zip";
    // Deep enough that an entry which climbs out a few folders still lands inside the root.
    const std::string patches = root.path() + "a/b/c/patches/";
};

/// Whether the root holds nothing but the archive, the folders on the way and what lies in the last.
bool staysInside(const Scratch& scratch) {
    for (const auto& entry : fs::recursive_directory_iterator(scratch.root.path())) {
        const std::string path = entry.path().string();
        const bool onTheWay = entry.is_directory() && scratch.patches.starts_with(path + "/");
        if (path != scratch.archive && !onTheWay && !path.starts_with(scratch.patches)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const Scratch scratch;
    if (!engine::Files::replace(scratch.archive,
                                std::string_view(reinterpret_cast<const char*>(data), size))) {
        std::abort();
    }
    {
        PatchInstaller installer(scratch.patches);
        // The list gives no size: the archive's own bounds what it may unpack to.
        if (installer.unpack(scratch.archive, 0)) installer.commit(1);
    }
    if (!staysInside(scratch)) {
        std::fputs("an entry of the archive was installed outside the patch folder\n", stderr);
        std::abort();
    }
    for (const auto& entry : fs::directory_iterator(scratch.patches)) fs::remove_all(entry);
    return 0;
}
