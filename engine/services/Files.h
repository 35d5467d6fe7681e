// Finds and reads the game's files. A relative name is looked for in each search path in turn and
// nothing is cached, so a path put first wins at once.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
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

    // Like `read`, for the first file of that name that `accept` takes. `accept` may turn the bytes into
    // what the caller wants, as deciphering does. A file that it refuses is told of as unreadable and,
    // when that takes it away, the next is tried; otherwise its bytes are given all the same.
    static std::optional<std::string> readAccepted(std::string_view name,
                                                   const std::function<bool(std::string& bytes)>& accept);

    // Replaces the file at a full path. A kill at any moment leaves the old or the new bytes.
    static bool replace(const std::string& path, std::string_view bytes);

    // Moves a file that cannot be used out of the way, as "NAME.corrupt" beside it. The files set aside
    // before it become "NAME.corrupt.1" (the one before), "NAME.corrupt.2" and so on; the oldest of
    // them goes, so that a few are kept to look into.
    static void setAside(const std::string& path);
};

}  // namespace engine
