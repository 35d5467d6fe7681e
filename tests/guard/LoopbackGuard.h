// Linked into every test program and fuzz target that hands the game hostile answers. It stands in front of
// the C library's socket, connect, send and name look-up calls, and refuses each that could reach past this
// machine, whatever address an answer named: such a run never calls on another machine, while the local
// server and everything else on 127.0.0.0/8 works as before. A numeric address needs no look-up and passes
// on to the connect, which decides; any other name but "localhost" is refused, and so is every query for a
// name server. Sockets of a family whose sends carry no address to check (the link layer's, say) are
// refused when they are made, and routing messages that would change this machine's network when they are
// sent. docs/testing.md lists what is covered and what is not.
//
// Refusals are counted. When the environment's LOOPBACK_GUARD_LOG names a file, the guard writes "armed"
// there as the program starts and a line for each refusal, so that a script can tell that the guard was in
// place and what it stopped.
#pragma once

#include <cstdint>

namespace loopback_guard {

struct Refusals {
    uint64_t connects = 0;  ///< connects, and sends that name their address
    uint64_t lookups = 0;   ///< name and address look-ups, and queries for a name server
    uint64_t sockets = 0;   ///< sockets of a family that is not let through
    uint64_t changes = 0;   ///< messages that would change this machine's network settings
};

/// What the guard has refused since the program started.
Refusals refused();

}  // namespace loopback_guard
