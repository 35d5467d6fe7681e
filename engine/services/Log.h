// The log. Lines go to one sink, which a host or a test may replace; any thread may write.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel {
    Info,            // the course of things
    Error,           // something failed and the game goes on without it
    MissingContent,  // a file, frame or text that the game asked for is not there
};

using LogSink = std::function<void(LogLevel, std::string_view line)>;

// An empty sink restores the default, which writes to the standard error stream. A new sink hears of
// missing content afresh.
void setLogSink(LogSink sink);

[[gnu::format(printf, 1, 2)]] void logInfo(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

// Logs "missing content: NAME", once for each name.
void logMissingContent(std::string_view name);

}  // namespace engine
