// One run of the game on the desktop: the engine, the stand-in host and, unless other servers are
// named, the local server. Only one may exist at a time.
#pragma once

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "desktop/DesktopHost.h"
#include "desktop/Options.h"
#include "engine/services/TemporaryFolder.h"

class AppDelegate;

namespace localserver {
class LocalServer;
}

namespace desktop {

// The folder of the packaged files that the options name.
std::string contentFolderOf(const Options& options);

// Null, with a log line, when it cannot listen. A stepped server answers only when a frame lets it.
std::unique_ptr<localserver::LocalServer> startLocalServer(const Options& options, bool stepped);

class GameRun {
public:
    // Null, with a log line, when the game cannot start.
    static std::unique_ptr<GameRun> start(const Options& options);
    ~GameRun();

    // Runs one frame and returns the seconds it stood for. In simulated time it first waits for the
    // answers in flight; in real time it waits until the frame is due.
    float frame();

    uint64_t frameCount() const { return m_frameCount; }

    // The window was closed, or the game asked to quit.
    bool isOver() const;

    // Null when the game talks to other servers.
    localserver::LocalServer* server() { return m_server.get(); }
    DesktopHost& host() { return *m_host; }

    // What the log has said so far.
    std::vector<std::string> missingContent() const;
    std::vector<std::string> errors() const;

private:
    explicit GameRun(const Options& options);

    bool launch();
    bool openFiles();
    bool pointAtServers();
    void listenToLog();
    float awaitSimulatedFrame();
    float awaitRealFrame();
    void enterBattleTestWhenDue();

    Options m_options;
    bool m_simulated;
    bool m_windowClosed = false;
    uint64_t m_frameCount = 0;
    std::chrono::steady_clock::time_point m_lastFrame = std::chrono::steady_clock::now();

    mutable std::mutex m_logMutex;
    std::vector<std::string> m_missingContent;
    std::vector<std::string> m_errors;

    engine::TemporaryFolder m_scratch;
    std::optional<DesktopHost> m_host;
    std::unique_ptr<localserver::LocalServer> m_server;
    std::unique_ptr<AppDelegate> m_application;
};

}  // namespace desktop
