/*
 * Turns names into full paths by trying each search folder in order, and builds reading, checked
 * reading, replacing and setting aside on top of that. The folders, the search list and the two
 * handlers are shared state without a lock; setFolders fills it, and a relative name resolves to
 * nothing before that. resolveAccepted holds the retry loop, and readAccepted is that loop with a
 * reader that loads the bytes.
 */
#include "engine/services/Files.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/core/Lifetime.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

std::string g_packagedPath;
std::string g_writablePath;
std::vector<std::string> g_searchPaths;
Files::UnreadableFile g_onUnreadable;
Files::ReadCheck g_checkRead;

// A new process has its folders named again; a test's handler of unreadable files goes with the test.
void noFoldersAnew() {
    g_packagedPath.clear();
    g_writablePath.clear();
    g_searchPaths.clear();
    g_onUnreadable = nullptr;
}

const lifetimes::Reset g_noFoldersAnew{Lifetime::Process, noFoldersAnew};

File openFile(const std::string& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), std::fclose};
}

std::string asFolder(const std::filesystem::path& folder) {
    std::error_code ignored;
    // Joining with an empty name adds the closing slash, and normalising folds the dots, so two
    // spellings of one folder compare equal when the search list is purged: "/game/mods/../dlc"
    // becomes "/game/dlc/".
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

bool isPresent(const std::string& path) {
    std::error_code ignored;
    // The link itself is asked about, not its target, so a dangling link counts as present. So
    // does a path whose status cannot be read; just a definite "not found" makes a name free.
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

bool writeThrough(const std::string& path, std::string_view bytes) {
    const File file = openFile(path, "wb");
    // Writing one item of size zero returns 0, hence the separate test for empty bytes. The flush
    // hands the bytes to the system and fsync then puts them on the disk, which must happen before
    // the caller renames the draft.
    return file && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

void Files::setFolders(std::string_view packaged, std::string_view writable) {
    g_packagedPath = asFolder(packaged);
    g_writablePath = asFolder(writable);
    g_searchPaths = {g_packagedPath};
    g_onUnreadable = nullptr;
    g_checkRead = nullptr;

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
    // Taken in a statement of its own, because it may erase from the list and so spoil an iterator
    // obtained earlier.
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

void Files::checkReads(ReadCheck check) {
    g_checkRead = std::move(check);
}

std::optional<std::string> Files::readAccepted(std::string_view name,
                                               const std::function<bool(std::string& bytes)>& accept) {
    std::optional<std::string> bytes;
    resolveAccepted(name, [&](const std::string& path) {
        bytes = read(path);
        // True ends the search: a file that cannot be read at all is not told of to the handler,
        // and the result has no value.
        if (!bytes) return true;
        // Read all the same: a file that stays for want of anyone to take it away serves as it is.
        const bool holdsWhatItShould = !g_checkRead || g_checkRead(path, *bytes);
        // `accept` stands on the left so that it runs even when the check has failed. The check
        // comes before it because `accept` may change the bytes.
        return accept(*bytes) && holdsWhatItShould;
    });
    return bytes;
}

std::string Files::resolveAccepted(std::string_view name,
                                   const std::function<bool(const std::string& path)>& accept) {
    for (;;) {
        const std::string path = resolve(name);
        // Another round follows just when the file was refused, the handler says it has gone, and
        // the name now leads elsewhere. The last test keeps a handler that claims success but
        // leaves the file in place from causing an endless loop.
        if (path.empty() || accept(path) || !g_onUnreadable || !g_onUnreadable(path) ||
            resolve(name) == path) {
            return path;
        }
    }
}

bool Files::replace(const std::string& path, std::string_view bytes) {
    // The draft lies beside its target, so the rename stays within one folder and swaps the file
    // in a single step.
    const std::string draft = path + ".new";
    if (writeThrough(draft, bytes) && std::rename(draft.c_str(), path.c_str()) == 0) return true;
    std::remove(draft.c_str());
    return false;
}

std::optional<std::string> Files::setAside(const std::string& path, const Aside& how) {
    const std::string newest = path + std::string(how.ending);
    // With the ending ".corrupt" and 3 kept, the numbers run from 0 to 3: "NAME.corrupt" to
    // "NAME.corrupt.3". Without an ending, number 0 would be the path itself, so they run from 1
    // to 4.
    const int first = how.ending.empty() ? 1 : 0;
    const int last = first + how.kept;
    const auto copy = [&](int number) {
        return number == 0 ? newest : newest + "." + std::to_string(number);
    };

    how.remove(copy(last));
    // Goes from the highest number down, so that each copy moves into the name just vacated. The
    // target is tested as well, since a rename could overwrite a file that could not move.
    for (int number = last - 1; number >= first; --number) {
        std::error_code ignored;
        if (isPresent(copy(number)) && !isPresent(copy(number + 1))) {
            how.rename(copy(number), copy(number + 1), ignored);
        }
    }
    // Stands as the reason in the log if the loop finds each name taken; the first attempt at a
    // move replaces it.
    std::error_code error = std::make_error_code(std::errc::file_exists);
    for (int number = first; number <= last; ++number) {
        if (isPresent(copy(number))) continue;
        error.clear();
        how.rename(path, copy(number), error);
        if (!error) return copy(number);
        break;
    }
    logError("cannot set %s aside: %s", path.c_str(), error.message().c_str());
    return std::nullopt;
}

void Files::renameAsIs(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::error_code& error) {
    std::filesystem::rename(from, to, error);
}

bool Files::removeAll(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return !error && !isPresent(path);
}

}  // namespace engine
