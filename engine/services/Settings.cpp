/*
 * Keeps one JSON object in memory and mirrors it to a file. The getters look a key up and check
 * the kind of its value before converting it; the setters go through store(), which writes the
 * whole object out again when a value differs. The values, the path and the unsaved flag are
 * shared by these calls without a lock. Changes made before load() are dropped by it.
 */
#include "engine/services/Settings.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
#include <optional>

#include "engine/core/Lifetime.h"
#include "engine/services/Files.h"
#include "engine/services/Log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

Json g_values = Json::object();
std::string g_path;  // empty until load(): the values then live in memory only
bool g_unsaved = false;

const lifetimes::Reset g_noSettingsAnew{Lifetime::Process, [] { Settings::forget(); }};

// An absent key yields a shared null, which fails the kind tests of the getters, so they need no
// check of their own.
const Json& valueOf(std::string_view key) {
    static const Json absent;
    const auto found = g_values.find(key);
    return found == g_values.end() ? absent : *found;
}

template <class Number>
Number numberOf(std::string_view key, Number fallback) {
    if (!valueOf(key).is_number()) return fallback;
    using Limits = std::numeric_limits<Number>;
    // Clamped as a double before the cast, since converting an out-of-range double is undefined:
    // 3e9 read as an int32_t gives 2147483647, and 2.9 gives 2.
    return static_cast<Number>(std::clamp<double>(valueOf(key), Limits::lowest(), Limits::max()));
}

// The values of the file, or nothing when it is not an object or nests deeper than the store allows.
// The parser itself keeps no stack of its own calls; past the limit it keeps nothing more.
std::optional<Json> valuesIn(const std::string& text) {
    bool tooDeep = false;
    const Json::parser_callback_t keepShallow = [&](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        // The outermost object opens at depth 0, so depths 0 to 127 pass and the 129th level sets
        // the flag.
        if (opens && depth >= Settings::kDeepestNesting) tooDeep = true;
        return !tooDeep;
    };
    Json values = Json::parse(text, keepShallow, /*allow_exceptions=*/false);
    // Malformed text yields a discarded value, which is no object either.
    if (tooDeep || !values.is_object()) return std::nullopt;
    return values;
}

void store(std::string_view key, Json value) {
    // An equal value returns before flush(), so it does not retry a failed save.
    if (valueOf(key) == value) return;
    g_values[std::string(key)] = std::move(value);
    g_unsaved = true;
    Settings::flush();
}

}  // namespace

void Settings::load() {
    g_path = Files::writablePath() + "settings.json";
    g_unsaved = false;
    g_values = Json::object();
    std::error_code absent;
    const std::uintmax_t size = std::filesystem::file_size(g_path, absent);
    if (absent) return;

    std::optional<Json> values;
    if (size > kLargestFile) {
        logError("the settings in %s are far larger than the game writes (%ju bytes)", g_path.c_str(), size);
    } else {
        // When read() gives nothing, the store starts empty and the file is not set aside.
        values = valuesIn(Files::read(g_path).value_or("{}"));
    }
    if (values) {
        g_values = std::move(*values);
        return;
    }
    logError("the settings in %s are corrupt; starting from the defaults", g_path.c_str());
    Files::setAside(g_path, {.ending = ".corrupt"});
}

void Settings::forget() {
    g_values = Json::object();
    g_path.clear();
    g_unsaved = false;
}

void Settings::flush() {
    if (!g_unsaved || g_path.empty()) return;
    // Replacing invalid UTF-8 keeps dump() from throwing; the flag stays set on failure for the
    // next flush().
    g_unsaved = !Files::replace(g_path, g_values.dump(2, ' ', false, Json::error_handler_t::replace));
    if (g_unsaved) logError("cannot save the settings to %s", g_path.c_str());
}

bool Settings::getBool(std::string_view key, bool fallback) {
    return valueOf(key).is_boolean() ? valueOf(key).get<bool>() : fallback;
}

int32_t Settings::getInt(std::string_view key, int32_t fallback) {
    return numberOf(key, fallback);
}

float Settings::getFloat(std::string_view key, float fallback) {
    return numberOf(key, fallback);
}

std::string Settings::getString(std::string_view key, std::string_view fallback) {
    return valueOf(key).is_string() ? valueOf(key).get<std::string>() : std::string(fallback);
}

void Settings::setBool(std::string_view key, bool value) {
    store(key, value);
}

void Settings::setInt(std::string_view key, int32_t value) {
    store(key, value);
}

void Settings::setFloat(std::string_view key, float value) {
    store(key, value);
}

void Settings::setString(std::string_view key, std::string_view value) {
    store(key, value);
}

}  // namespace engine
