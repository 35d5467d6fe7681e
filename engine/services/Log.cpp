/*
 * Formats lines and passes them to the sink or, without one, to the standard error stream. A
 * single mutex guards the sink and the set of names already reported missing.
 */
#include "engine/services/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogSink sink;
    std::set<std::string, std::less<>> missingNames;
};

// Never destroyed: static objects log from their destructors.
LogState& state() {
    static auto* const instance = new LogState;
    return *instance;
}

// The caller holds the mutex, which is not recursive, so a sink must not log or set a sink itself.
void emit(LogLevel level, std::string_view line) {
    if (state().sink) {
        state().sink(level, line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

void emitFormatted(LogLevel level, const char* format, va_list arguments) {
    char line[2048];
    // A longer line is cut to 2047 bytes and the closing zero. The formatting needs no lock, as
    // the buffer belongs to this call.
    std::vsnprintf(line, sizeof line, format, arguments);
    const std::lock_guard lock(state().mutex);
    emit(level, line);
}

}  // namespace

void setLogSink(LogSink sink) {
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
    state().missingNames.clear();
}

void logInfo(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    emitFormatted(LogLevel::Info, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    emitFormatted(LogLevel::Error, format, arguments);
    va_end(arguments);
}

void logMissingContent(std::string_view name) {
    const std::lock_guard lock(state().mutex);
    if (state().missingNames.emplace(name).second) {
        emit(LogLevel::MissingContent, "missing content: " + std::string(name));
    }
}

}  // namespace engine
