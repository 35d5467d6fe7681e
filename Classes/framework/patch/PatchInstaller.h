#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <system_error>

/// How the patching moves and removes what lies in and beside the patch folder. A test gives moves or
/// removals that fail.
struct PatchFolderMoves {
    /// Moves a file or a folder as `std::filesystem::rename` does.
    using Rename = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to,
                                      std::error_code& error)>;
    /// Removes a file or a folder with all it holds; true when nothing is left.
    using Remove = std::function<bool(const std::filesystem::path& path)>;

    Rename rename = renameAsIs;
    Remove removeAll = removeWhole;

    static void renameAsIs(const std::filesystem::path& from, const std::filesystem::path& to,
                           std::error_code& error);
    static bool removeWhole(const std::filesystem::path& path);
};

/// A file that a patch put into the patch folder, as it unpacked it.
struct PatchedFile {
    uint64_t size = 0;
    uint32_t checksum = 0;  // CRC-32
};

/// What the patch folder's own mark says it holds: the number of the run whose files it holds, and the
/// files that runs unpacked into it, by their names below the folder ("data/hero.csv"). A folder filled
/// before runs listed their files has a mark of the number alone.
struct PatchMark {
    int number = 0;
    std::map<std::string, PatchedFile> files;
};

/// Installs the archives of one patch run together. They unpack in turn into a draft folder beside the
/// patch folder, a later one over an earlier one. Only when all have unpacked whole is the run's complete
/// folder built beside the patch folder, from the patch folder's files and the draft's, and swapped in
/// for it. Until then, and after a failure at any step, the patch folder is as it was, so packaged and
/// patched files never mix, nor do the files of two runs.
class PatchInstaller {
public:
    /// With or without a final "/", the folder is the same. What an interrupted run left beside it is
    /// thrown away first (`recoverPatchFolder`). An empty path installs nothing and touches nothing.
    explicit PatchInstaller(const std::filesystem::path& patchFolder, PatchFolderMoves moves = {});
    /// Throws away the draft.
    ~PatchInstaller();
    PatchInstaller(const PatchInstaller&) = delete;
    PatchInstaller& operator=(const PatchInstaller&) = delete;

    /// `listedSize` is the archive's size in the patch list: what it unpacks to may exceed that, or the
    /// archive's own size when that is larger, only by the margin of `mostUnpackedBytes`.
    bool unpack(const std::string& archivePath, int64_t listedSize);
    /// Puts everything unpacked into the patch folder, marked as holding the patches up to
    /// `patchNumber` and listing each file unpacked, or, failing that, nothing.
    bool commit(int patchNumber);

    /// Allows for text that packs well, but not for an archive made to fill the storage. Never wraps.
    static uint64_t mostUnpackedBytes(int64_t listedSize);

private:
    PatchMark markOfRun(int patchNumber) const;
    std::filesystem::path usablePlace(const char* ending) const;
    bool clearPlace(const std::filesystem::path& place) const;
    bool buildNextFolder() const;
    bool swapInNextFolder() const;

    std::filesystem::path m_patchFolder;  // these four without the final "/", as a rename wants them
    std::filesystem::path m_draftFolder;
    std::filesystem::path m_nextFolder;
    std::filesystem::path m_retiredFolder;
    PatchFolderMoves m_moves;
    bool m_draftReady = false;
    std::map<std::string, PatchedFile> m_unpacked;  // by name below the folder
};

/// Shows `visit` each entry below `folder`, a folder before what it holds, until it returns false. False
/// when it stopped early or the folder could not be read whole.
bool visitBelow(const std::filesystem::path& folder,
                const std::function<bool(const std::filesystem::directory_entry& entry)>& visit);

/// The patch folder's path without its final "/", which a rename of the folder needs.
std::filesystem::path patchFolderPath(const std::filesystem::path& folder);

/// Puts back a patch folder that a run cut off in its swap left aside, and throws away what runs left
/// beside it. Called before the patch folder is searched or made, or a folder made in its place would
/// take the patched files' place for good. An empty path is refused.
void recoverPatchFolder(const std::filesystem::path& patchFolder, const PatchFolderMoves& moves = {});

/// The folder's own mark; none for a folder that has no mark, or one that cannot be read.
std::optional<PatchMark> readPatchMark(const std::filesystem::path& patchFolder);
/// Replaces the folder's mark, which a run writes into the folder it swaps in.
bool writePatchMark(const std::filesystem::path& patchFolder, const PatchMark& mark);
/// The patch number of the folder's mark.
std::optional<int> markedPatchNumber(const std::filesystem::path& patchFolder);
/// Changes the number of the folder's mark, and keeps the files it lists.
bool markPatchNumber(const std::filesystem::path& patchFolder, int patchNumber);
