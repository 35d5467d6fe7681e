// The command line of the desktop host.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace desktop {

struct Options {
    bool newPlayer = false;   // else the veteran
    bool battleTest = false;  // straight into the offline battle
    std::string serversUrl;   // when given, no local server is started
    bool serveOnly = false;
    std::string contentFolder;  // empty: the one this program was built with
    std::string saveFolder;     // empty: the user's data folder, or a temporary one when headless
    int width = 640;
    int height = 960;
    std::optional<uint32_t> seed;
    bool headless = false;
    std::string scriptFile;
    std::string shotsFolder;  // empty: the current folder
    uint32_t monkeyFrames = 0;
    bool trace = false;
    bool verbose = false;
    bool help = false;
};

// On failure `error` says what is wrong.
std::optional<Options> parseOptions(std::span<const std::string_view> arguments, std::string& error);

std::string usageText();

}  // namespace desktop
