/*
 * Reads the command line and then prints the help, runs the local server until a signal comes, or
 * plays the game. A script is loaded before the game is launched, so a faulty one is refused as
 * bad usage without starting anything. In play the script goes first, and the monkey or the player
 * takes over after it.
 */
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "desktop/Driver.h"
#include "desktop/GameRun.h"
#include "desktop/Monkey.h"
#include "desktop/ScriptPlayer.h"
#include "engine/services/Clock.h"
#include "localserver/LocalServer.h"

namespace {

using namespace desktop;

enum ExitCode { kSuccess = 0, kFailure = 1, kBadUsage = 2 };

ExitCode refuse(const std::string& error) {
    std::fprintf(stderr, "pandemora: %s\nTry --help.\n", error.c_str());
    return kBadUsage;
}

std::optional<Script> loadScript(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = "cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // An empty file gives an empty text, which parses to a script without steps and is no error.
    return parseScript(text.str(), error);
}

ExitCode serveUntilInterrupted(const Options& options) {
    // Blocked before the server's threads start, so that only this one receives them.
    sigset_t interruptions;
    sigemptyset(&interruptions);
    sigaddset(&interruptions, SIGINT);
    sigaddset(&interruptions, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &interruptions, nullptr);

    const auto server = startLocalServer(options, /*stepped=*/false);
    if (!server) return kFailure;
    std::printf("%s\n", server->addressListUrl().c_str());
    // Output to a pipe is buffered, and the thread now waits, so without the flush a reading
    // program would not get the address.
    std::fflush(stdout);

    int received = 0;
    // Takes the blocked signal as a plain return value, so the function ends normally and its
    // locals are destroyed.
    sigwait(&interruptions, &received);
    return kSuccess;
}

ExitCode play(const Options& options, const Script& script) {
    Driver driver;
    if (!driver.launch(options) || !playScript(driver, script)) return kFailure;
    if (driver.shotCount() > 0) {
        const std::filesystem::path folder = driver.shotsFolder().empty() ? "." : driver.shotsFolder();
        std::printf("%d screenshots in %s\n", driver.shotCount(), std::filesystem::absolute(folder).c_str());
        std::fflush(stdout);
    }

    // With a script and no monkey the program ends after the last step. With neither, frames run
    // until the run is over.
    if (options.monkeyFrames > 0) {
        const auto seed = options.seed.value_or(static_cast<uint32_t>(engine::Clock::seconds()));
        if (!Monkey(driver, seed).play(options.monkeyFrames)) return kFailure;
    } else if (options.scriptFile.empty()) {
        while (!driver.run().isOver()) driver.run().frame();
    }
    return kSuccess;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    std::string error;
    const std::optional<Options> options = parseOptions(arguments, error);
    if (!options) return refuse(error);
    if (options->help) {
        std::fputs(usageText().c_str(), stdout);
        return kSuccess;
    }
    if (options->serveOnly) return serveUntilInterrupted(*options);

    // No script file gives an empty script rather than none, so play still goes ahead.
    const auto script = options->scriptFile.empty() ? Script() : loadScript(options->scriptFile, error);
    return script ? play(*options, *script) : refuse(options->scriptFile + ": " + error);
}
