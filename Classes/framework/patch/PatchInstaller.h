#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

/// Installs the archives of one patch run together. They unpack in turn into a draft folder beside the
/// patch folder, a later one over an earlier one. Only when all have unpacked whole is the run's complete
/// folder built beside the patch folder, from the patch folder's files and the draft's, and swapped in
/// for it. Until then, and after a failure at any step, the patch folder is as it was, so packaged and
/// patched files never mix, nor do the files of two runs.
class PatchInstaller {
public:
    /// Moves a file or a folder as `std::filesystem::rename` does. A test gives one that fails.
    using Rename = std::function<void(const std::filesystem::path& from, const std::filesystem::path& to,
                                      std::error_code& error)>;

    /// The folder's name ends with "/". What an interrupted run left beside it is thrown away, and a patch
    /// folder that it left moved aside is put back.
    explicit PatchInstaller(std::string patchFolder, Rename rename = defaultRename);
    /// Throws away the draft.
    ~PatchInstaller();
    PatchInstaller(const PatchInstaller&) = delete;
    PatchInstaller& operator=(const PatchInstaller&) = delete;

    /// `listedSize` is the archive's size in the patch list: what it unpacks to may exceed that, or the
    /// archive's own size when that is larger, only by the margin of `mostUnpackedBytes`.
    bool unpack(const std::string& archivePath, int64_t listedSize);
    /// Puts everything unpacked into the patch folder, or, failing that, nothing.
    bool commit();

    /// Allows for text that packs well, but not for an archive made to fill the storage.
    static uint64_t mostUnpackedBytes(int64_t listedSize);
    /// What a new installer does first: puts back a patch folder that a run cut off in its swap left aside,
    /// and throws away what it left beside it. Called before the patch folder is searched or made, or a
    /// folder made in its place would take the patched files' place for good.
    static void recover(const std::string& patchFolder);

private:
    static void defaultRename(const std::filesystem::path& from, const std::filesystem::path& to,
                              std::error_code& error);

    void recoverFolders() const;
    bool buildNextFolder() const;
    bool swapInNextFolder() const;

    std::filesystem::path m_patchFolder;  // these four without the final "/", as a rename wants them
    std::filesystem::path m_draftFolder;
    std::filesystem::path m_nextFolder;
    std::filesystem::path m_retiredFolder;
    Rename m_rename;
};
