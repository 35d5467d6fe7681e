// Finds and reads the game's files. A relative name is looked for in each search path in turn and
// nothing is cached, so a path put first wins at once.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

class Files {
public:
    // Set by the host before the game starts. The packaged folder becomes the only search path, the
    // writable folder is made if need be, and no one hears of unreadable files.
    static void setFolders(std::string_view packaged, std::string_view writable);

    // Ends with "/".
    static const std::string& writablePath();

    // Folders, each ending with "/". A relative folder lies inside the packaged one. A folder that is
    // already listed moves to its new place.
    static const std::vector<std::string>& searchPaths();
    static void putSearchPathFirst(std::string_view folder);
    static void putSearchPathLast(std::string_view folder);

    // The full path of an existing file, or an empty text.
    static std::string resolve(std::string_view name);
    static bool exists(std::string_view name) { return !resolve(name).empty(); }

    // The whole file's bytes; no value when it is missing or unreadable.
    static std::optional<std::string> read(std::string_view name);

    // Hears of a file that was found but cannot be read as what it should be, by its full path. True when
    // the file has gone, so that a second look finds the next one of that name.
    using UnreadableFile = std::function<bool(const std::string& path)>;
    static void onUnreadable(UnreadableFile handler);
    // Asked of each file that `readAccepted` reads, by its full path, before its reader sees the bytes:
    // false when they are not what that file should hold, which then counts as a refusal.
    using ReadCheck = std::function<bool(const std::string& path, std::string_view bytes)>;
    static void checkReads(ReadCheck check);

    // Like `read`, for the first file of that name that `accept` takes. `accept` may turn the bytes into
    // what the caller wants, as deciphering does. A file that it refuses is told of as unreadable and,
    // when that takes it away, the next is tried; otherwise its bytes are given all the same.
    static std::optional<std::string> readAccepted(std::string_view name,
                                                   const std::function<bool(std::string& bytes)>& accept);
    // The same for a reader that opens the file itself: `accept` is given the full path, and the result is
    // the path of the file it took, or of the last one it refused. Empty when there is no file of that name.
    static std::string resolveAccepted(std::string_view name,
                                       const std::function<bool(const std::string& path)>& accept);

    // Replaces the file at a full path. A kill at any moment leaves the old or the new bytes.
    static bool replace(const std::string& path, std::string_view bytes);

    // How a file or a folder is moved out of the way: by the file system's own calls unless a caller
    // gives others, as a test does to stand for what cannot be moved.
    struct Aside {
        std::string_view ending;
        // How many copies set aside before are kept.
        int kept = 3;
        std::function<void(const std::filesystem::path& from, const std::filesystem::path& to,
                           std::error_code& error)>
            rename = renameAsIs;
        // A file, or a folder with all it holds; true when nothing is left.
        std::function<bool(const std::filesystem::path& path)> remove = removeAll;
    };
    // Moves a file or folder that cannot be used, or cannot be removed, out of the way: to its path with
    // the ending ("NAME.corrupt"). The copies set aside before it move up a number ("NAME.corrupt.1" is
    // the one before, then "NAME.corrupt.2" and so on), and the oldest goes, so that a few are kept to
    // look into. Without an ending the newest is "NAME.1". A copy that cannot move or go keeps its name,
    // and the others pass it by. The name taken, or none, with a log line, when there was no room or the
    // move failed.
    static std::optional<std::string> setAside(const std::string& path, const Aside& how);

    static void renameAsIs(const std::filesystem::path& from, const std::filesystem::path& to,
                           std::error_code& error);
    static bool removeAll(const std::filesystem::path& path);
};

}  // namespace engine
