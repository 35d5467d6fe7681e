#pragma once

// How the local server is started: which player it logs in, where the content is, its clock and its trace.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace localserver {

enum class PlayerKind : uint8_t {
    Veteran,  ///< every feature is open
    New,      ///< logs in for the first time
};

struct Options {
    PlayerKind player = PlayerKind::Veteran;
    /// The packaged files; the tables are read from its folder "data".
    std::string contentDir;
    uint32_t seed = 1;
    /// Milliseconds since the epoch; the system's clock when empty. Unless the server is stepped, it is
    /// called on the server's thread.
    std::function<int64_t()> nowMs;
    /// Receives a line for each message, without a line feed: "> 10501" received, "< 10502" sent.
    std::function<void(std::string_view)> trace;
    /// A stepped server handles messages only inside `LocalServer::settle`, so that a run can be repeated
    /// exactly. Otherwise a thread of its own handles them as they come.
    bool stepped = false;
};

}  // namespace localserver
