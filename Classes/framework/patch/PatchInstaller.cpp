#include "framework/patch/PatchInstaller.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "engine/services/Log.h"
#include "framework/patch/CZipArchive.h"

namespace fs = std::filesystem;

namespace {

constexpr uint64_t kMostUnpackedPerListedByte = 32;
constexpr uint64_t kUnpackedAllowance = uint64_t{1} << 20;

/// "…/1.0.3/" drafts in "…/1.0.3.unpacking/", outside the search paths.
std::string draftFolderOf(const std::string& patchFolder) {
    return fs::path(patchFolder).parent_path().string() + ".unpacking/";
}

bool isFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error);
}

}  // namespace

PatchInstaller::PatchInstaller(std::string patchFolder)
    : m_patchFolder(std::move(patchFolder)), m_draftFolder(draftFolderOf(m_patchFolder)) {
    discardDraft();
    CZipArchive::createDirectory(m_draftFolder);
}

PatchInstaller::~PatchInstaller() {
    discardDraft();
}

uint64_t PatchInstaller::mostUnpackedBytes(int64_t listedSize) {
    return static_cast<uint64_t>(std::max<int64_t>(listedSize, 0)) * kMostUnpackedPerListedByte +
           kUnpackedAllowance;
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
           archive.unzipFileToAndOverWrite(m_draftFolder, mostUnpackedBytes(packed));
}

// Every folder is made, and every file's place checked, before the first file moves.
bool PatchInstaller::commit() {
    std::vector<std::pair<fs::path, fs::path>> moves;
    std::error_code error;
    bool fits = isFolder(m_patchFolder);
    for (auto entry = fs::recursive_directory_iterator(m_draftFolder, error);
         fits && !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        const fs::path target = m_patchFolder / fs::relative(entry->path(), m_draftFolder);
        if (entry->is_directory()) {
            fits = CZipArchive::createDirectory(target);
        } else {
            fits = !isFolder(target);
            moves.emplace_back(entry->path(), target);
        }
    }
    for (auto move = moves.begin(); fits && !error && move != moves.end(); ++move) {
        fs::rename(move->first, move->second, error);
    }
    if (!fits || error) logError("the patch could not be moved into place");
    return fits && !error;
}

void PatchInstaller::discardDraft() const {
    std::error_code error;
    fs::remove_all(m_draftFolder, error);
}
