#include "engine/services/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/services/Log.h"

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string g_packagedPath;
std::string g_writablePath;
std::vector<std::string> g_searchPaths;
Files::UnreadableFile g_onUnreadable;

File openFile(const std::string& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

std::string asFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    return (std::filesystem::absolute(folder, ignored) / "").lexically_normal();
}

// The folder's full name, taken out of the search paths if it is there.
std::string takeSearchPath(std::string_view folder) {
    std::string path = asFolder(std::filesystem::path(g_packagedPath) / folder);
    std::erase(g_searchPaths, path);
    return path;
}

bool isFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool writeThrough(const std::string& path, std::string_view bytes) {
    const File file = openFile(path, "wb");
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

void Files::setFolders(std::string_view packaged, std::string_view writable) {
    g_packagedPath = asFolder(packaged);
    g_writablePath = asFolder(writable);
    g_searchPaths = {g_packagedPath};
    g_onUnreadable = nullptr;

    std::error_code error;
    std::filesystem::create_directories(g_writablePath, error);
    if (error) logError("cannot make the folder %s: %s", g_writablePath.c_str(), error.message().c_str());
}

const std::string& Files::writablePath() {
    return g_writablePath;
}

const std::vector<std::string>& Files::searchPaths() {
    return g_searchPaths;
}

void Files::putSearchPathFirst(std::string_view folder) {
    std::string path = takeSearchPath(folder);
    g_searchPaths.insert(g_searchPaths.begin(), std::move(path));
}

void Files::putSearchPathLast(std::string_view folder) {
    g_searchPaths.push_back(takeSearchPath(folder));
}

std::string Files::resolve(std::string_view name) {
    if (name.starts_with('/')) return isFile(std::string(name)) ? std::string(name) : std::string();
    for (const std::string& folder : g_searchPaths) {
        std::string path = folder + std::string(name);
        if (isFile(path)) return path;
    }
    return {};
}

std::optional<std::string> Files::read(std::string_view name) {
    const std::string path = resolve(name);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    const File file = openFile(path, "rb");
    if (error || !file) return std::nullopt;

    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, size, file.get()) != size) return std::nullopt;
    return bytes;
}

void Files::onUnreadable(UnreadableFile handler) {
    g_onUnreadable = std::move(handler);
}

std::optional<std::string> Files::readAccepted(std::string_view name,
                                               const std::function<bool(std::string& bytes)>& accept) {
    for (;;) {
        const std::string path = resolve(name);
        std::optional<std::string> bytes = read(path);
        if (!bytes || accept(*bytes) || !g_onUnreadable || !g_onUnreadable(path) || resolve(name) == path) {
            return bytes;
        }
    }
}

bool Files::replace(const std::string& path, std::string_view bytes) {
    const std::string draft = path + ".new";
    if (writeThrough(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

void Files::setAside(const std::string& path) {
    constexpr int kEarlierCopies = 3;
    const std::string aside = path + ".corrupt";
    const auto earlier = [&](int number) { return aside + "." + std::to_string(number); };

    std::remove(earlier(kEarlierCopies).c_str());
    for (int number = kEarlierCopies - 1; number >= 1; --number) {
        std::rename(earlier(number).c_str(), earlier(number + 1).c_str());
    }
    std::rename(aside.c_str(), earlier(1).c_str());
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        logError("cannot set %s aside: %s", path.c_str(), std::strerror(errno));
    }
}

}  // namespace engine
