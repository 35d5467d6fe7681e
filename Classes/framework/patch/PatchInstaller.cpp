#include "framework/patch/PatchInstaller.h"

#include <algorithm>
#include <charconv>
#include <utility>
#include <vector>

#include "data/tables/rows/Cells.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"
#include "framework/patch/CZipArchive.h"

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kMostUnpackedPerListedByte = 32;
constexpr uint64_t kUnpackedAllowance = uint64_t{1} << 20;
constexpr int kMostSetAside = 100;

constexpr const char* kDraftEnding = ".unpacking";
constexpr const char* kNextEnding = ".next";
constexpr const char* kRetiredEnding = ".old";
// Inside the patch folder: the number of the run whose files it holds.
constexpr const char* kMark = ".patch-number";

/// "…/1.0.3/" drafts in "…/1.0.3.unpacking/", builds the run's folder in "…/1.0.3.next/" and moves the
/// folder it replaces to "…/1.0.3.old/": all outside the search paths.
fs::path besidePatchFolder(const fs::path& patchFolder, const char* ending) {
    return patchFolder.string() + ending;
}

bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

bool isPresent(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found;
}

/// True when nothing is left. A sub-folder that a run left without write permission is made writable, so
/// that what it holds can go too.
bool removeEverything(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (!error) return true;
    visitBelow(path, [](const fs::directory_entry& entry) {
        std::error_code ignored;
        if (entry.is_directory(ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        return true;
    });
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path, error);
    return !isPresent(path);
}

/// What `clearPlace` set aside from that place: its name, a ".", and a number.
std::vector<fs::path> setAsideBeside(const fs::path& place) {
    std::vector<fs::path> leftovers;
    const std::string prefix = place.filename().string() + ".";
    std::error_code error;
    for (auto entry = fs::directory_iterator(place.parent_path(), error);
         !error && entry != fs::directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::string_view number = std::string_view(name).substr(std::min(prefix.size(), name.size()));
        if (name.starts_with(prefix) && !number.empty() && leadingDigitCount(number) == number.size()) {
            leftovers.push_back(entry->path());
        }
    }
    return leftovers;
}

/// A file of the patch folder, into the folder being built: a second link to it where the storage allows
/// one, else a copy. Neither is ever written into: a patched file is replaced whole.
bool shareFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_hard_link(from, to, error);
    if (error) fs::copy(from, to, fs::copy_options::copy_symlinks, error);
    return !error;
}

/// Each entry below `folder` with its path relative to it, folders before what they hold. False when the
/// folder could not be read whole.
bool listBelow(const fs::path& folder, std::vector<std::pair<fs::path, bool>>& entries) {
    return visitBelow(folder, [&](const fs::directory_entry& entry) {
        std::error_code typeError;
        const bool isDirectory = entry.symlink_status(typeError).type() == fs::file_type::directory;
        entries.emplace_back(entry.path().lexically_relative(folder), isDirectory);
        return !typeError;
    });
}

}  // namespace

PatchInstaller::PatchInstaller(const fs::path& patchFolder, PatchFolderMoves moves)
    : m_patchFolder(patchFolderPath(patchFolder)),
      m_draftFolder(besidePatchFolder(m_patchFolder, kDraftEnding)),
      m_nextFolder(besidePatchFolder(m_patchFolder, kNextEnding)),
      m_retiredFolder(besidePatchFolder(m_patchFolder, kRetiredEnding)),
      m_moves(std::move(moves)) {
    recoverPatchFolder(m_patchFolder, m_moves);
    m_draftReady = !m_patchFolder.empty() && clearPlace(m_draftFolder) &&
                   CZipArchive::createDirectory(m_draftFolder.string() + "/");
}

PatchInstaller::~PatchInstaller() {
    if (!m_patchFolder.empty()) m_moves.removeAll(m_draftFolder);
}

void PatchFolderMoves::renameAsIs(const fs::path& from, const fs::path& to, std::error_code& error) {
    fs::rename(from, to, error);
}

bool PatchFolderMoves::removeWhole(const fs::path& path) {
    return removeEverything(path);
}

uint64_t PatchInstaller::mostUnpackedBytes(int64_t listedSize) {
    constexpr uint64_t kLargestCounted = (UINT64_MAX - kUnpackedAllowance) / kMostUnpackedPerListedByte;
    const auto size = static_cast<uint64_t>(std::max<int64_t>(listedSize, 0));
    return std::min(size, kLargestCounted) * kMostUnpackedPerListedByte + kUnpackedAllowance;
}

bool visitBelow(const fs::path& folder, const std::function<bool(const fs::directory_entry& entry)>& visit) {
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        if (!visit(*entry)) return false;
    }
    return !error;
}

fs::path patchFolderPath(const fs::path& folder) {
    fs::path path = folder.lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

// A run stopped between the two moves of the swap leaves the patch folder aside. What could not be removed
// before was set aside under a name of its own, and is tried again.
void recoverPatchFolder(const fs::path& patchFolder, const PatchFolderMoves& moves) {
    const fs::path folder = patchFolderPath(patchFolder);
    // An empty path would name ".unpacking" and its kind in the current folder, which are not ours.
    if (folder.empty()) {
        logError("no patch folder is named: nothing beside it is recovered");
        return;
    }
    const fs::path retired = besidePatchFolder(folder, kRetiredEnding);
    for (const char* ending : {kDraftEnding, kNextEnding, kRetiredEnding}) {
        for (const fs::path& leftover : setAsideBeside(besidePatchFolder(folder, ending)))
            moves.removeAll(leftover);
    }
    moves.removeAll(besidePatchFolder(folder, kDraftEnding));
    moves.removeAll(besidePatchFolder(folder, kNextEnding));
    if (!isPresent(folder) && isFolder(retired)) {
        std::error_code error;
        moves.rename(retired, folder, error);
    }
    if (isPresent(folder)) moves.removeAll(retired);
}

std::optional<int> markedPatchNumber(const fs::path& patchFolder) {
    const std::optional<std::string> mark =
        engine::Files::read((patchFolderPath(patchFolder) / kMark).string());
    if (!mark) return std::nullopt;
    int number = 0;
    const auto [end, error] = std::from_chars(mark->data(), mark->data() + mark->size(), number);
    if (error != std::errc() || end != mark->data() + mark->size()) return std::nullopt;
    return number;
}

bool markPatchNumber(const fs::path& patchFolder, int patchNumber) {
    return engine::Files::replace((patchFolderPath(patchFolder) / kMark).string(),
                                  std::to_string(patchNumber));
}

bool PatchInstaller::unpack(const std::string& archivePath, int64_t listedSize) {
    logInfo("external file path = %s", archivePath.c_str());
    // A list line whose size is followed by a blank lists nothing, and the archive on disk is what was
    // really sent.
    std::error_code error;
    const uintmax_t downloaded = fs::file_size(archivePath, error);
    const int64_t packed = std::max(listedSize, error ? 0 : static_cast<int64_t>(downloaded));
    CZipArchive archive;
    return m_draftReady && archive.unzipOpenFile(archivePath) &&
           archive.unzipFileToAndOverWrite(m_draftFolder.string() + "/", mostUnpackedBytes(packed));
}

bool PatchInstaller::commit(int patchNumber) {
    const bool moved = isFolder(m_patchFolder) && clearPlace(m_nextFolder) && clearPlace(m_retiredFolder) &&
                       buildNextFolder() && markPatchNumber(m_nextFolder, patchNumber) && swapInNextFolder();
    if (!moved) {
        logError("the patch could not be moved into place");
        m_moves.removeAll(m_nextFolder);
    }
    return moved;
}

// What cannot be removed from where a run needs room goes under a name of its own, so that it does not
// stop every later run. True when the place is free.
bool PatchInstaller::clearPlace(const fs::path& place) const {
    if (!isPresent(place) || m_moves.removeAll(place)) return true;
    for (int number = 1; number <= kMostSetAside; ++number) {
        const fs::path aside = place.string() + "." + std::to_string(number);
        if (isPresent(aside)) continue;
        std::error_code error;
        m_moves.rename(place, aside, error);
        if (error) break;
        logError("cannot remove %s: set aside as %s", place.c_str(), aside.c_str());
        return true;
    }
    logError("cannot remove %s", place.c_str());
    return false;
}

// The patch folder's files, shared, and the draft's moved over them. Nothing here touches the patch folder.
bool PatchInstaller::buildNextFolder() const {
    std::vector<std::pair<fs::path, bool>> installed;
    std::vector<std::pair<fs::path, bool>> unpacked;
    std::error_code error;
    if (!listBelow(m_patchFolder, installed) || !listBelow(m_draftFolder, unpacked) ||
        !fs::create_directory(m_nextFolder, error)) {
        return false;
    }
    for (const auto& [path, isDirectory] : installed) {
        const bool shared = isDirectory ? fs::create_directory(m_nextFolder / path, error) && !error
                                        : shareFile(m_patchFolder / path, m_nextFolder / path);
        if (!shared) return false;
    }
    // A folder of the draft where the patch folder has a file, or the other way round, fails the run.
    for (const auto& [path, isDirectory] : unpacked) {
        const fs::path target = m_nextFolder / path;
        if (isDirectory) {
            if (!isFolder(target) && !fs::create_directory(target, error)) return false;
        } else {
            if (isFolder(target)) return false;
            m_moves.rename(m_draftFolder / path, target, error);
        }
        if (error) return false;
    }
    return true;
}

// Two moves; when the second fails, the first is undone.
bool PatchInstaller::swapInNextFolder() const {
    std::error_code error;
    m_moves.rename(m_patchFolder, m_retiredFolder, error);
    if (error) return false;
    m_moves.rename(m_nextFolder, m_patchFolder, error);
    if (error) {
        std::error_code undone;
        m_moves.rename(m_retiredFolder, m_patchFolder, undone);
        // Otherwise the next installer puts it back when it starts.
        if (undone) logError("the patch folder waits beside its place");
        return false;
    }
    // What is left of the retired folder goes before the next run.
    m_moves.removeAll(m_retiredFolder);
    return true;
}
