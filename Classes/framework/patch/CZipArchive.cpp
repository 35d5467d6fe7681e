/*
 * Unpacks a zip archive with minizip in two passes. The first adds up the sizes that the entries
 * declare, so that an archive over the limit is refused before a file is written; the second
 * writes each file under a draft name and renames it once complete. Both move minizip's one
 * current entry, and the helpers work on whichever entry goToEntry reached last. unzipOpenFile has
 * to succeed first, as it sets the handle, password and entry count used here.
 */
#include "framework/patch/CZipArchive.h"

#include <unzip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/services/Log.h"

namespace {

constexpr unsigned kBlockSize = 4096;

// Compares whole path components: "a..b/c" passes, while "../c" and "a/../c" do not.
bool staysInside(const std::filesystem::path& name) {
    return !name.empty() && name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

}  // namespace

void CZipArchive::Closer::operator()(void* archive) const {
    unzClose(archive);
}

bool CZipArchive::unzipOpenFile(const std::string& path, std::string password) {
    m_password = std::move(password);
    m_archive.reset(unzOpen64(path.c_str()));
    unz_global_info64 contents{};
    if (!m_archive || unzGetGlobalInfo64(m_archive.get(), &contents) != UNZ_OK) {
        m_archive.reset();
        return false;
    }
    m_entryCount = static_cast<unsigned long>(contents.number_entry);
    logInfo("%lu  entries in the zip file", m_entryCount);
    return true;
}

bool CZipArchive::unzipFileToAndOverWrite(const std::string& folder, uint64_t mostBytes) {
    // Emptied first, so that after a failure the list holds just what this call wrote before it
    // stopped.
    m_unpacked.clear();
    if (!m_archive) return false;
    const std::optional<uint64_t> total = declaredTotal();
    if (!total) return false;
    if (*total > mostBytes) {
        logError("the archive would unpack to more than %llu bytes",
                 static_cast<unsigned long long>(mostBytes));
        return false;
    }
    for (unsigned long entry = 0; entry < m_entryCount; ++entry) {
        if (!goToEntry(entry) || !unpackEntry(folder)) return false;
    }
    return true;
}

std::optional<uint64_t> CZipArchive::declaredTotal() {
    uint64_t total = 0;
    for (unsigned long entry = 0; entry < m_entryCount; ++entry) {
        const std::optional<Entry> found = goToEntry(entry) ? currentEntry() : std::nullopt;
        if (!found) return std::nullopt;
        // Adds no more than still fits: with 10 left below the maximum, a declared 25 adds 10. The
        // sum stops at the maximum instead of wrapping round to a small number that would pass the
        // limit.
        total += std::min(found->declaredSize, kNoLimit - total);
    }
    return total;
}

// Entry 0 rewinds, which lets the second pass start over. Other numbers just step on by one, so
// callers must count up from 0 without gaps.
bool CZipArchive::goToEntry(unsigned long entry) {
    return (entry == 0 ? unzGoToFirstFile(m_archive.get()) : unzGoToNextFile(m_archive.get())) == UNZ_OK;
}

bool CZipArchive::unpackEntry(const std::string& folder) {
    const std::optional<Entry> entry = currentEntry();
    if (!entry) return false;
    logInfo("filename = %s", entry->name.c_str());
    if (!staysInside(entry->name)) return false;

    const std::string path = folder + entry->name;
    logInfo("unzipFilePath = %s", path.c_str());
    if (!createDirectory(path.substr(0, path.rfind('/')))) return false;
    if (entry->name.ends_with('/')) return true;

    const std::string draft = path + ".unpacking";
    if (copyEntryTo(draft, entry->declaredSize) && std::rename(draft.c_str(), path.c_str()) == 0) {
        m_unpacked.push_back({.name = entry->name, .size = entry->declaredSize, .checksum = entry->checksum});
        return true;
    }
    std::remove(draft.c_str());
    return false;
}

std::optional<CZipArchive::Entry> CZipArchive::currentEntry() const {
    // A zip name's length is a 16-bit number, so it fits. The last byte, which minizip is not told
    // of, stays zero and ends a name of full length.
    std::string name(UINT16_MAX + 1, '\0');
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(m_archive.get(), &info, name.data(), UINT16_MAX, nullptr, 0, nullptr, 0) !=
        UNZ_OK) {
        return std::nullopt;
    }
    return Entry{.name = name.c_str(),
                 .declaredSize = info.uncompressed_size,
                 .checksum = static_cast<uint32_t>(info.crc)};
}

bool CZipArchive::copyEntryTo(const std::string& path, uint64_t declaredSize) {
    const char* password = m_password.empty() ? nullptr : m_password.c_str();
    if (unzOpenCurrentFilePassword(m_archive.get(), password) != UNZ_OK) return false;

    std::ofstream file(path, std::ios::binary);
    char block[kBlockSize];
    int length = 0;
    uint64_t written = 0;
    while (file && (length = unzReadCurrentFile(m_archive.get(), block, kBlockSize)) > 0) {
        // A block that would take the entry beyond its stated size stops it unwritten.
        if ((written += static_cast<unsigned>(length)) > declaredSize) break;
        file.write(block, length);
    }
    file.close();

    // Closing the entry checks its checksum, but only of one that was read to its stated end.
    const bool complete = length == 0 && unzeof(m_archive.get()) == 1;
    // The entry is closed first in this chain, so that a damaged one is closed too. The file was
    // closed earlier, so good() also covers its last buffered write.
    return unzCloseCurrentFile(m_archive.get()) == UNZ_OK && complete && file.good();
}

bool CZipArchive::createDirectory(const std::string& path) {
    std::error_code error;
    // An existing folder makes this return false without an error, so the error code decides.
    std::filesystem::create_directories(path, error);
    return !error;
}
