#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// Unpacks a zip archive. An archive is downloaded, so neither its entries' names nor their sizes are
/// trusted.
class CZipArchive {
public:
    static constexpr uint64_t kNoLimit = std::numeric_limits<uint64_t>::max();

    bool unzipOpenFile(const std::string& path, std::string password = {});

    /// Unpacks into a folder whose name ends with "/". It stops at the first entry that is damaged, cannot
    /// be written, would lie outside the folder or holds more than it declares; the file that entry would
    /// have replaced stays as it was. An archive whose entries declare more than `mostBytes` in all
    /// unpacks nothing.
    bool unzipFileToAndOverWrite(const std::string& folder, uint64_t mostBytes = kNoLimit);

    /// A file that an archive held, as its entry names it, and what it unpacked to.
    struct Unpacked {
        std::string name;
        uint64_t size = 0;
        uint32_t checksum = 0;  // CRC-32, as the archive states it and its unpacking checks
    };
    /// The files that the last unpacking wrote, in the archive's order.
    const std::vector<Unpacked>& unpacked() const { return m_unpacked; }

    /// With any missing parents. True also when it exists.
    static bool createDirectory(const std::string& path);

private:
    struct Closer {
        void operator()(void* archive) const;
    };
    struct Entry {
        std::string name;
        uint64_t declaredSize = 0;
        uint32_t checksum = 0;
    };

    /// Empty when an entry cannot be read.
    std::optional<uint64_t> declaredTotal();
    bool goToEntry(unsigned long entry);
    bool unpackEntry(const std::string& folder);
    std::optional<Entry> currentEntry() const;
    bool copyEntryTo(const std::string& path, uint64_t declaredSize);

    std::unique_ptr<void, Closer> m_archive;
    std::string m_password;
    unsigned long m_entryCount = 0;
    std::vector<Unpacked> m_unpacked;
};
