// Linked into every test program and fuzz target that hands the game hostile answers. It stands in front of
// the C library's connect, send and name look-up calls, and refuses each that would reach past loopback,
// whatever address an answer named: such a run never calls on another machine, while the local server and
// everything else on 127.0.0.0/8 works as before. A numeric address needs no look-up and passes on to the
// connect, which decides; any other name but "localhost" is refused.
//
// Refusals are counted. When the environment's LOOPBACK_GUARD_LOG names a file, the guard writes "armed"
// there as the program starts and a line for each refusal, so that a script can tell that the guard was in
// place and what it stopped.
#pragma once

#include <cstdint>

namespace loopback_guard {

struct Refusals {
    uint64_t connects = 0;  ///< connects, and sends that name their address
    uint64_t lookups = 0;   ///< name and address look-ups
};

/// What the guard has refused since the program started.
Refusals refused();

}  // namespace loopback_guard
