#pragma once

#include <memory>
#include <string_view>

namespace engine {

struct ArmatureData;

/// The armature files loaded so far. An armature goes by the name of its file without folder and
/// extension. The file names its own sheet, which is loaded with it.
class ArmatureLibrary {
public:
    /// False, with one log line, when the file, its sheet or its picture is missing or corrupt.
    static bool add(std::string_view file);
    /// Forgets a file. Armatures already made from it go on working.
    static void remove(std::string_view file);
    static bool contains(std::string_view name);
    /// Null when no armature of this name is loaded.
    static std::shared_ptr<const ArmatureData> find(std::string_view name);
};

}  // namespace engine
