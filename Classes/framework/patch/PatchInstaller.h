#pragma once

#include <cstdint>
#include <string>

/// Installs the archives of one patch run together. They unpack in turn into a draft folder beside the
/// patch folder, a later one over an earlier one, and only when all have unpacked whole do their files move
/// into the patch folder. Until then, and after a failure, the patch folder is as it was, so packaged and
/// patched files never mix.
class PatchInstaller {
public:
    /// The folder's name ends with "/". A draft that an interrupted run left behind is thrown away.
    explicit PatchInstaller(std::string patchFolder);
    /// Throws away the draft.
    ~PatchInstaller();
    PatchInstaller(const PatchInstaller&) = delete;
    PatchInstaller& operator=(const PatchInstaller&) = delete;

    /// `listedSize` is the archive's size in the patch list: what it unpacks to may exceed that, or the
    /// archive's own size when that is larger, only by the margin of `mostUnpackedBytes`.
    bool unpack(const std::string& archivePath, int64_t listedSize);
    /// Moves everything unpacked into the patch folder.
    bool commit();

    /// Allows for text that packs well, but not for an archive made to fill the storage.
    static uint64_t mostUnpackedBytes(int64_t listedSize);

private:
    void discardDraft() const;

    std::string m_patchFolder;
    std::string m_draftFolder;
};
