#include "framework/patch/CZipArchive.h"

#include <unzip.h>

#include <filesystem>
#include <fstream>

#include "engine/services/Log.h"

namespace {

constexpr unsigned kBlockSize = 4096;

bool staysInside(const std::filesystem::path& name) {
    return !name.empty() && name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

}  // namespace

void CZipArchive::Closer::operator()(void* archive) const {
    unzClose(archive);
}

bool CZipArchive::unzipOpenFile(const std::string& path, std::string password) {
    m_password = std::move(password);
    m_archive.reset(unzOpen(path.c_str()));
    unz_global_info contents{};
    if (!m_archive || unzGetGlobalInfo(m_archive.get(), &contents) != UNZ_OK) {
        m_archive.reset();
        return false;
    }
    m_entryCount = contents.number_entry;
    logInfo("%lu  entries in the zip file", m_entryCount);
    return true;
}

bool CZipArchive::unzipFileToAndOverWrite(const std::string& folder) {
    if (!m_archive) return false;
    for (unsigned long entry = 0; entry < m_entryCount; ++entry) {
        const int found = entry == 0 ? unzGoToFirstFile(m_archive.get()) : unzGoToNextFile(m_archive.get());
        if (found != UNZ_OK || !unpackEntry(folder)) return false;
    }
    return true;
}

bool CZipArchive::unpackEntry(const std::string& folder) {
    const std::string name = entryName();
    logInfo("filename = %s", name.c_str());
    if (!staysInside(name)) return false;

    const std::string path = folder + name;
    logInfo("unzipFilePath = %s", path.c_str());
    if (!createDirectory(path.substr(0, path.rfind('/')))) return false;
    if (name.ends_with('/')) return true;

    const std::string draft = path + ".unpacking";
    if (copyEntryTo(draft) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

// Empty when it cannot be read.
std::string CZipArchive::entryName() const {
    std::string name(UINT16_MAX + 1, '\0');
    unz_file_info info{};
    if (unzGetCurrentFileInfo(m_archive.get(), &info, name.data(), UINT16_MAX, nullptr, 0, nullptr, 0) !=
        UNZ_OK) {
        return {};
    }
    return name.c_str();
}

bool CZipArchive::copyEntryTo(const std::string& path) {
    const char* password = m_password.empty() ? nullptr : m_password.c_str();
    if (unzOpenCurrentFilePassword(m_archive.get(), password) != UNZ_OK) return false;

    std::ofstream file(path, std::ios::binary);
    char block[kBlockSize];
    int length = 0;
    while (file && (length = unzReadCurrentFile(m_archive.get(), block, kBlockSize)) > 0)
        file.write(block, length);
    file.close();

    // Closing the entry checks its checksum, but only of one that was read to its stated end.
    const bool complete = length == 0 && unzeof(m_archive.get()) == 1;
    return unzCloseCurrentFile(m_archive.get()) == UNZ_OK && complete && file.good();
}

bool CZipArchive::createDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error;
}
