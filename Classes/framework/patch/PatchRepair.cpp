#include "framework/patch/PatchRepair.h"

#include <zlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "data/tables/rows/Cells.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "engine/services/Settings.h"
#include "framework/patch/PatchInstaller.h"
#include "framework/patch/PatchList.h"

namespace fs = std::filesystem;

namespace {

bool holdsAnyFile(const std::string& folder) {
    bool found = false;
    visitBelow(folder, [&found](const fs::directory_entry& entry) {
        std::error_code ignored;
        found = !entry.is_directory(ignored);
        return !found;
    });
    return found;
}

/// The part of `path` under the folder, or nothing for a path outside it: a folder named without its final
/// slash does not hold its siblings whose names begin alike, and ".." leads out.
std::optional<std::string> nameWithin(const std::string& folder, const std::string& path) {
    if (folder.empty()) return std::nullopt;
    const fs::path relative = fs::path(path).lexically_normal().lexically_relative(patchFolderPath(folder));
    if (relative.empty() || *relative.begin() == ".." || *relative.begin() == ".") return std::nullopt;
    return relative.generic_string();
}

/// The patches are to be fetched again, and the files named are no longer what the mark lists.
void fetchAgain(const std::string& patchFolder, const std::vector<std::string>& gone) {
    PatchMark mark = readPatchMark(patchFolder).value_or(PatchMark{});
    mark.number = 0;
    for (const std::string& name : gone) mark.files.erase(name);
    writePatchMark(patchFolder, mark);
    engine::Settings::setString(kSmallVersionKey, kNoPatchNumber);
}

bool removeFile(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) engine::logError("cannot remove %s: %s", path.c_str(), error.message().c_str());
    return !error;
}

uint32_t checksumOf(std::string_view bytes) {
    return static_cast<uint32_t>(
        crc32_z(crc32_z(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

bool holdsWhatItsPatchPut(const std::string& patchFolder, const PatchMark& mark, const std::string& path,
                          std::string_view bytes) {
    const std::optional<std::string> name = nameWithin(patchFolder, path);
    const auto listed = name ? mark.files.find(*name) : mark.files.end();
    if (listed == mark.files.end()) return true;
    if (bytes.size() == listed->second.size && checksumOf(bytes) == listed->second.checksum) return true;
    engine::logError("the patched file %s does not hold what its patch put there", name->c_str());
    return false;
}

}  // namespace

void PatchRepair::watch(const std::string& patchFolder) {
    agreeOnPatchNumber(patchFolder);
    dropChangedFiles(patchFolder);
    follow(patchFolder);
}

void PatchRepair::follow(const std::string& patchFolder) {
    const auto mark = std::make_shared<const PatchMark>(readPatchMark(patchFolder).value_or(PatchMark{}));
    engine::Files::onUnreadable(
        [patchFolder](const std::string& path) { return dropUnreadable(patchFolder, path); });
    engine::Files::checkReads([patchFolder, mark](const std::string& path, std::string_view bytes) {
        return holdsWhatItsPatchPut(patchFolder, *mark, path, bytes);
    });
}

// The folder's mark says what it holds. A folder without one was filled before runs marked their folders:
// its number stands, unless the folder holds no file at all.
void PatchRepair::agreeOnPatchNumber(const std::string& patchFolder) {
    const std::string stored = engine::Settings::getString(kSmallVersionKey, kNoPatchNumber);
    const auto storedNumber = static_cast<int>(leadingNumber(stored));
    const int held = markedPatchNumber(patchFolder).value_or(holdsAnyFile(patchFolder) ? storedNumber : 0);
    if (std::to_string(held) == stored) return;
    engine::logError("the patch folder holds the patches up to %d, not up to %s: stored %d", held,
                     stored.c_str(), held);
    engine::Settings::setString(kSmallVersionKey, std::to_string(held));
}

// Its size is all that is checked of each file at every start: a look at the folder, not a read of it.
void PatchRepair::dropChangedFiles(const std::string& patchFolder) {
    const std::optional<PatchMark> mark = readPatchMark(patchFolder);
    if (!mark) return;
    std::vector<std::string> changed;
    for (const auto& [name, file] : mark->files) {
        const std::string path = (patchFolderPath(patchFolder) / name).string();
        if (!nameWithin(patchFolder, path)) continue;
        std::error_code missing;
        const uintmax_t size = fs::file_size(path, missing);
        if (!missing && size == file.size) continue;
        engine::logError(
            "the patched file %s is not what its patch put there (%ju bytes, not %ju): it goes, "
            "and the patches are fetched again",
            name.c_str(), missing ? uintmax_t{0} : size, static_cast<uintmax_t>(file.size));
        if (!missing) removeFile(path);
        changed.push_back(name);
    }
    if (!changed.empty()) fetchAgain(patchFolder, changed);
}

bool PatchRepair::dropUnreadable(const std::string& patchFolder, const std::string& path) {
    const std::optional<std::string> name = nameWithin(patchFolder, path);
    if (!name) return false;
    engine::logError("cannot read the patched file %s: it goes, and the patches are fetched again",
                     name->c_str());
    const bool removed = removeFile(path);
    fetchAgain(patchFolder, {*name});
    return removed;
}
