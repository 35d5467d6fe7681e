// A downloaded patch archive, unpacked as the patching unpacks it, into a folder that is emptied after
// each input. An entry that lands anywhere but inside that folder is a fault.

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/TemporaryFolder.h"
#include "framework/patch/CZipArchive.h"

namespace {

struct Scratch {
    Scratch() {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
    }

    engine::TemporaryFolder root;
    const std::string archive = root.path() + "patch.zip";
    // Deep enough that an entry which climbs out a few folders still lands inside the root.
    const std::string unpacked = root.path() + "a/b/c/unpacked/";
};

/// Whether the root holds nothing but the archive, the folders on the way and what lies in the last.
bool staysInside(const Scratch& scratch) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch.root.path())) {
        const std::string path = entry.path().string();
        const bool onTheWay = entry.is_directory() && scratch.unpacked.starts_with(path + "/");
        if (path != scratch.archive && !onTheWay && !path.starts_with(scratch.unpacked)) return false;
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
    CZipArchive::createDirectory(scratch.unpacked);
    CZipArchive archive;
    if (archive.unzipOpenFile(scratch.archive)) archive.unzipFileToAndOverWrite(scratch.unpacked);
    if (!staysInside(scratch)) {
        std::fputs("an entry of the archive was unpacked outside its folder\n", stderr);
        std::abort();
    }
    std::error_code ignored;
    std::filesystem::remove_all(scratch.unpacked, ignored);
    return 0;
}
