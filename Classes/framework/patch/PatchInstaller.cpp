#include "framework/patch/PatchInstaller.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/services/Log.h"
#include "framework/patch/CZipArchive.h"

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kMostUnpackedPerListedByte = 32;
constexpr uint64_t kUnpackedAllowance = uint64_t{1} << 20;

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
bool removeAll(const fs::path& path) {
    std::error_code error;
    fs::remove_all(path, error);
    if (!error) return true;
    for (auto entry = fs::recursive_directory_iterator(path, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_directory(ignored))
            fs::permissions(entry->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
    fs::remove_all(path, error);
    return !isPresent(path);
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
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        std::error_code typeError;
        const bool isDirectory = entry->symlink_status(typeError).type() == fs::file_type::directory;
        entries.emplace_back(entry->path().lexically_relative(folder), isDirectory);
        if (typeError) return false;
    }
    return !error;
}

}  // namespace

PatchInstaller::PatchInstaller(std::string patchFolder, Rename rename)
    : m_patchFolder(fs::path(patchFolder).parent_path()),
      m_draftFolder(besidePatchFolder(m_patchFolder, ".unpacking")),
      m_nextFolder(besidePatchFolder(m_patchFolder, ".next")),
      m_retiredFolder(besidePatchFolder(m_patchFolder, ".old")),
      m_rename(std::move(rename)) {
    recoverFolders();
    CZipArchive::createDirectory(m_draftFolder.string() + "/");
}

PatchInstaller::~PatchInstaller() {
    removeAll(m_draftFolder);
}

void PatchInstaller::defaultRename(const fs::path& from, const fs::path& to, std::error_code& error) {
    fs::rename(from, to, error);
}

uint64_t PatchInstaller::mostUnpackedBytes(int64_t listedSize) {
    return static_cast<uint64_t>(std::max<int64_t>(listedSize, 0)) * kMostUnpackedPerListedByte +
           kUnpackedAllowance;
}

void PatchInstaller::recover(const std::string& patchFolder) {
    const PatchInstaller installer(patchFolder);
}

// A run stopped between the two moves of the swap leaves the patch folder aside.
void PatchInstaller::recoverFolders() const {
    removeAll(m_draftFolder);
    removeAll(m_nextFolder);
    if (!isPresent(m_patchFolder) && isFolder(m_retiredFolder)) {
        std::error_code error;
        m_rename(m_retiredFolder, m_patchFolder, error);
    }
    if (isPresent(m_patchFolder)) removeAll(m_retiredFolder);
}

bool PatchInstaller::unpack(const std::string& archivePath, int64_t listedSize) {
    logInfo("external file path = %s", archivePath.c_str());
    // A list line whose size is followed by a blank lists nothing, and the archive on disk is what was
    // really sent.
    std::error_code error;
    const uintmax_t downloaded = fs::file_size(archivePath, error);
    const int64_t packed = std::max(listedSize, error ? 0 : static_cast<int64_t>(downloaded));
    CZipArchive archive;
    return archive.unzipOpenFile(archivePath) &&
           archive.unzipFileToAndOverWrite(m_draftFolder.string() + "/", mostUnpackedBytes(packed));
}

bool PatchInstaller::commit() {
    const bool moved = isFolder(m_patchFolder) && removeAll(m_nextFolder) && removeAll(m_retiredFolder) &&
                       buildNextFolder() && swapInNextFolder();
    if (!moved) {
        logError("the patch could not be moved into place");
        removeAll(m_nextFolder);
    }
    return moved;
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
            m_rename(m_draftFolder / path, target, error);
        }
        if (error) return false;
    }
    return true;
}

// Two moves; when the second fails, the first is undone.
bool PatchInstaller::swapInNextFolder() const {
    std::error_code error;
    m_rename(m_patchFolder, m_retiredFolder, error);
    if (error) return false;
    m_rename(m_nextFolder, m_patchFolder, error);
    if (error) {
        std::error_code undone;
        m_rename(m_retiredFolder, m_patchFolder, undone);
        // Otherwise the next installer puts it back when it starts.
        if (undone) logError("the patch folder waits beside its place");
        return false;
    }
    // What is left of the retired folder goes before the next run.
    removeAll(m_retiredFolder);
    return true;
}
