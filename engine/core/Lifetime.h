#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// How long something lives: as long as the process, or from a login to its logout.
enum class Lifetime : uint8_t {
    Process,
    Login,
};

/// Whatever lives for a lifetime says here how it is forgotten, so that the end of a lifetime needs no list
/// of what it ends. Main thread only.
namespace lifetimes {

/// Forgets `owner` once, when its lifetime ends, unless `drop(owner)` comes first. For something made on
/// first use, such as a singleton, which registers again when it is made anew. The newest goes first, so
/// what was made while another was being made, and which that one may use, goes after it.
void add(Lifetime lifetime, const void* owner, std::function<void()> forget);
/// `owner` has gone by itself.
void drop(const void* owner);

/// Puts something back each time its lifetime ends, after what lives for it is forgotten: a process-wide
/// value or a seam that a test may change. Defined at namespace scope beside what it puts back.
class Reset {
public:
    Reset(Lifetime lifetime, std::function<void()> reset);
    Reset(const Reset&) = delete;
    Reset& operator=(const Reset&) = delete;
};

/// Ends a lifetime: a logout ends the login. What is made while it ends is forgotten too.
void end(Lifetime lifetime);
/// As a new process would start: the login ends, then the process.
void endAll();

}  // namespace lifetimes
}  // namespace engine
