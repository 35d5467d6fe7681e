#pragma once

#include "localserver/Site.h"
#include "localserver/link/LoginChain.h"
#include "localserver/web/WebServer.h"

namespace localserver {

/// What the web site has at a path: one of its files, the middle-server list or a server's game information.
WebAnswer documentAt(const std::string& path, const Site& site, const std::string& siteUrl, Ports ports);

}  // namespace localserver
