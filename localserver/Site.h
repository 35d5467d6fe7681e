#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace localserver {

constexpr const char* kAddressListPath = "/middle_servers.xml";
constexpr const char* kPatchListPath = "/patch_list.txt";

/// The path of a server's game information; servers count from 1.
inline std::string gameInfoPath(std::size_t server) {
    return "/game_info_" + std::to_string(server) + ".xml";
}

/// What the web site and the middle server tell the client.
struct Site {
    /// The servers on offer. They all lead to the same game.
    std::vector<std::string> serverNames{"Pandemora"};

    bool maintenance = false;
    std::string maintenanceMessage = "The server is resting. Please come back later.";
    /// Shown when a login reaches home, and from the settings; a backslash and an n break the line.
    std::string notice =
        "Welcome to Pandemora!\\nNew heroes wait in the summon eggs. Good luck on your journey.\\n\\n"
        "This week\\n"
        "- Opening Week: a gift every day.\\n"
        "- Peach Slash: cut peaches for gold.\\n"
        "- Sign in daily for this month's prizes.\\n\\n"
        "Tips\\n"
        "- Bounce off walls to reach the back.\\n"
        "- Bonded heroes grow stronger together.\\n"
        "- A friend's hero can join your battle.\\n\\n"
        "See you in the arena!";

    /// A client below the required version is asked to update; below the prompt version as well, it must.
    std::string requiredVersion = "0.0.0";
    std::string promptVersion = "0.0.0";
    std::string updateMessage = "A new version is available.";
    std::string updateUrl = "https://example.com/pandemora";
    bool forcedPatch = true;

    /// Advertises a port on which nobody listens.
    bool middleServerDown = false;
    bool loginServerDown = false;
    bool gameServerDown = false;

    /// Bodies by path, served with byte ranges: patch archives, or anything in place of a built-in document.
    /// The client asks again for ever after an empty patch list, so "no patches" is one line feed.
    std::map<std::string, std::string> files{{kPatchListPath, "\n"}};
    /// False: a request for part of a file gets all of it, as from a server that cannot send parts.
    bool byteRanges = true;
    /// Paths that answer with status 500.
    std::set<std::string> failingPaths;
};

struct WebRequest {
    std::string method;
    std::string path;
    std::string body;
};

}  // namespace localserver
