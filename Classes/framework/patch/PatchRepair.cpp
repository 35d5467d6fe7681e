#include "framework/patch/PatchRepair.h"

#include <filesystem>
#include <optional>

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

}  // namespace

void PatchRepair::watch(const std::string& patchFolder) {
    agreeOnPatchNumber(patchFolder);
    engine::Files::onUnreadable(
        [patchFolder](const std::string& path) { return dropUnreadable(patchFolder, path); });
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

bool PatchRepair::dropUnreadable(const std::string& patchFolder, const std::string& path) {
    const std::optional<std::string> name = nameWithin(patchFolder, path);
    if (!name) return false;
    engine::logError("cannot read the patched file %s: it goes, and the patches are fetched again",
                     name->c_str());
    std::error_code error;
    fs::remove(path, error);
    if (error) engine::logError("cannot remove %s: %s", path.c_str(), error.message().c_str());
    markPatchNumber(patchFolder, 0);
    engine::Settings::setString(kSmallVersionKey, kNoPatchNumber);
    return !error;
}
