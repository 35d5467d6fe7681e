// Finds and reads the game's files. A relative name is looked for in each search path in turn and
// nothing is cached, so a path put first wins at once.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    // Set by the host before the game starts. The packaged folder becomes the only search path, and
    // the writable folder is made if need be.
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

    // Replaces the file at a full path. A kill at any moment leaves the old or the new bytes.
    static bool replace(const std::string& path, std::string_view bytes);
};

}  // namespace engine
