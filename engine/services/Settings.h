// The key-value store that outlives the process: "settings.json" in the writable folder. Every change
// is saved at once. A key that is absent, or holds another kind of value, reads as the fallback.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Settings {
public:
    // A file whose values lie inside more objects or arrays than this is corrupt. The store writes flat
    // values; writing, comparing and freeing a value take a step of the stack for each level.
    static constexpr int kDeepestNesting = 128;
    // A larger file is taken for corrupt, unread. The game stores a few dozen short values, a few KiB at
    // most; this leaves room for a hundred times as many and still reads and saves at once, where a file
    // of tens of megabytes held up the start for seconds and was written again at every change.
    static constexpr std::uintmax_t kLargestFile = 256 * 1024;

    // Reads the store of the current writable folder; the host calls it before the game starts. A
    // corrupt file is logged and set aside as "settings.json.corrupt" (Files::setAside), and the
    // defaults hold.
    static void load();
    // Back to how the process starts: no values, and none saved until the next load(). For a host that
    // runs the game more than once in one process.
    static void forget();

    // Tries again to save what an earlier change could not.
    static void flush();

    static bool getBool(std::string_view key, bool fallback = false);
    static int32_t getInt(std::string_view key, int32_t fallback = 0);
    static float getFloat(std::string_view key, float fallback = 0);
    static std::string getString(std::string_view key, std::string_view fallback = {});

    static void setBool(std::string_view key, bool value);
    static void setInt(std::string_view key, int32_t value);
    static void setFloat(std::string_view key, float value);
    static void setString(std::string_view key, std::string_view value);
};

}  // namespace engine
