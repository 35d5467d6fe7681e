#pragma once

#include <memory>
#include <string>

/// Unpacks a zip archive. An archive is downloaded, so its entries' names are not trusted.
class CZipArchive {
public:
    bool unzipOpenFile(const std::string& path, std::string password = {});

    /// Unpacks into a folder whose name ends with "/". It stops at the first entry that is damaged, cannot
    /// be written or would lie outside the folder; the file that entry would have replaced stays as it was.
    bool unzipFileToAndOverWrite(const std::string& folder);

    /// With any missing parents. True also when it exists.
    static bool createDirectory(const std::string& path);

private:
    struct Closer {
        void operator()(void* archive) const;
    };

    bool unpackEntry(const std::string& folder);
    std::string entryName() const;
    bool copyEntryTo(const std::string& path);

    std::unique_ptr<void, Closer> m_archive;
    std::string m_password;
    unsigned long m_entryCount = 0;
};
