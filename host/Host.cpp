/*
 * Keeps the one pointer to the installed host, which a Process reset sets back to null.
 */
#include "host/Host.h"

#include "engine/core/Lifetime.h"

namespace {
Host* installedHost = nullptr;
const engine::lifetimes::Reset g_noHostAnew{engine::Lifetime::Process, [] { Host::install(nullptr); }};
}  // namespace

Host* Host::current() {
    return installedHost;
}

void Host::install(Host* host) {
    installedHost = host;
}
