#pragma once

#include <map>
#include <string>
#include <vector>

struct LoginServerAddress {
    std::string ip;
    std::string port;  // decimal
};

/// What a game server publishes about itself over HTTP.
struct St_GameInfo {
    std::string serverName;
    bool maintenance = false;
    std::string maintenanceMessage;
    std::string requiredVersion;  // an older client is asked to update
    std::string promptVersion;    // an older client cannot decline
    std::string updateMessage;
    std::string notice;
    std::vector<LoginServerAddress> loginServers;
    bool iosMobileSupport = false;
    bool adMobileSupport = false;
    bool forcedPatch = true;
    std::map<std::string, std::string> updateUrls;  // by channel

    /// Reads the server's XML over the present values, with the versions of the given channel, and sets the
    /// patch list's whereabouts (`g_strPatchUrl`, `g_bUseTestPatch`). False when it describes no game.
    bool read(const std::string& answer, const std::string& channel);
};
