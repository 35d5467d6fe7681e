#include "host/Host.h"

namespace {
Host* installedHost = nullptr;
}

Host* Host::current() {
    return installedHost;
}

void Host::install(Host* host) {
    installedHost = host;
}
