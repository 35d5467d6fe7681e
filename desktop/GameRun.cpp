/*
 * Starts, steps and tears down one run of the game. GameRun::start builds the object and launch
 * sets up the log, host, clock, seed, files, servers, display and application in that order,
 * stopping at the first failure. Each frame then waits for its time, delivers host events and
 * steps the Director. A headless run with its own server is simulated: the clock moves by a fixed
 * step and network answers are awaited, so frames do not depend on the machine's speed. The clock,
 * log sink and engine are shared by the process, so the destructor puts them back, also after a
 * failed launch.
 */
#include "desktop/GameRun.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "desktop/WindowEvents.h"
#include "engine/app/Director.h"
#include "engine/app/Display.h"
#include "engine/core/Lifetime.h"
#include "engine/services/Audio.h"
#include "engine/services/Clock.h"
#include "engine/services/Files.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/services/Settings.h"
#include "framework/CGameManager.h"
#include "framework/startup/AppDelegate.h"
#include "localserver/LocalServer.h"
#include "net/NetWorker.h"

namespace desktop {
namespace {

using namespace engine;

constexpr int64_t kSimulatedStart = 1718193600;  // Wednesday, 12 June 2024, noon UTC
constexpr int64_t kSimulatedFrameMs = 25;
constexpr uint32_t kSimulatedSeed = 1;

// After a stall the game goes on where it was, without racing to catch up.
constexpr float kLongestFrame = 0.25f;

// The time zone the process started in; a simulated run switches to UTC until the process ends.
const std::optional<std::string> g_startingTimeZone = [] {
    const char* zone = std::getenv("TZ");
    return zone ? std::optional<std::string>(zone) : std::nullopt;
}();

void startingTimeZoneAnew() {
    if (g_startingTimeZone) {
        setenv("TZ", g_startingTimeZone->c_str(), 1);
    } else {
        // An unset TZ is not the same as an empty one, so it is removed rather than set to an
        // empty text.
        unsetenv("TZ");
    }
    tzset();
}

const lifetimes::Reset g_startingTimeZoneAnew{Lifetime::Process, startingTimeZoneAnew};

void simulateTime() {
    setenv("TZ", "UTC", 1);
    tzset();
    Clock::simulate(kSimulatedStart);
}

// Escapes what would break an attribute in double quotes, by character number: "a=1&b=2" becomes
// "a=1&#38;b=2". Single quotes may stay as they are.
std::string asXmlAttribute(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        const bool special = character == '&' || character == '<' || character == '"';
        escaped += special ? "&#" + std::to_string(character) + ';' : std::string(1, character);
    }
    return escaped;
}

void printLine(std::FILE* stream, std::string_view line) {
    // A string_view need not end in a null character, so the precision bounds what is printed.
    std::fprintf(stream, "%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stream);
}

}  // namespace

std::string contentFolderOf(const Options& options) {
    return options.contentFolder.empty() ? PANDEMORA_CONTENT_DIR : options.contentFolder;
}

std::unique_ptr<localserver::LocalServer> startLocalServer(const Options& options, bool stepped) {
    // The server reads the same Clock as the game, so both follow simulated time. Without a seed
    // the clock's seconds serve as one; in a simulated run the constructor has already filled it
    // in.
    localserver::Options settings{
        .player = options.newPlayer ? localserver::PlayerKind::New : localserver::PlayerKind::Veteran,
        .contentDir = contentFolderOf(options),
        .seed = options.seed.value_or(static_cast<uint32_t>(Clock::seconds())),
        .nowMs = Clock::milliseconds,
        .stepped = stepped,
    };
    if (options.trace) settings.trace = [](std::string_view line) { printLine(stdout, line); };

    auto server = localserver::LocalServer::start(std::move(settings));
    if (!server) logError("the local server could not start");
    return server;
}

std::unique_ptr<GameRun> GameRun::start(const Options& options) {
    std::unique_ptr<GameRun> run(new GameRun(options));
    // When launch fails, the half-started run is destroyed here, so the destructor must cope with
    // members that were never set.
    return run->launch() ? std::move(run) : nullptr;
}

GameRun::GameRun(const Options& options)
    : m_options(options), m_simulated(options.headless && options.serversUrl.empty()) {
    // A seed from the options wins; only a simulated run without one gets the fixed seed, so that
    // it repeats.
    if (m_simulated && !m_options.seed) m_options.seed = kSimulatedSeed;
}

// The order matters. Transfers and the socket end while the server still exists, and the
// application goes before the engine it runs on. The log sink is removed last because it holds
// this object and writes to its lists, while the earlier steps may still log.
GameRun::~GameRun() {
    HttpClient::destroyInstance();
    NetWorker::Instance()->DisConnect();
    m_application.reset();
    Director::shutDown();
    m_server.reset();
    Clock::followSystem();
    setLogSink({});
}

bool GameRun::launch() {
    listenToLog();
    m_host.emplace();
    // Time is simulated before the server starts, since the server takes its time from Clock. The
    // log is already being listened to, so failures from here on are recorded.
    if (m_simulated) simulateTime();
    Random::fixSeed(m_options.seed);
    if (!openFiles() || !pointAtServers()) return false;

    Display::setHeadless(m_options.headless);
    if (!Display::open("Pandemora",
                       {static_cast<float>(m_options.width), static_cast<float>(m_options.height)})) {
        return false;
    }
    if (!m_options.headless) Audio::open();

    m_application = createApplication();
    if (Director::start(*m_application)) return true;
    logError("the game could not launch");
    return false;
}

void GameRun::listenToLog() {
    setLogSink([this](LogLevel level, std::string_view line) {
        // Info lines are printed only when verbose and never kept. Errors go to m_errors, and
        // every level other than Info and Error counts as missing content.
        if (level != LogLevel::Info || m_options.verbose) printLine(stderr, line);
        if (level == LogLevel::Info) return;
        const std::lock_guard lock(m_logMutex);
        (level == LogLevel::Error ? m_errors : m_missingContent).emplace_back(line);
    });
}

std::vector<std::string> GameRun::missingContent() const {
    // The list is copied under the lock, so a caller can read its copy while the sink goes on
    // adding lines.
    const std::lock_guard lock(m_logMutex);
    return m_missingContent;
}

std::vector<std::string> GameRun::errors() const {
    const std::lock_guard lock(m_logMutex);
    return m_errors;
}

bool GameRun::openFiles() {
    // A named folder wins, then the user's own unless headless, then a scratch one. A headless run
    // without a named folder thus leaves the player's saves alone.
    std::string saveFolder = m_options.saveFolder;
    if (saveFolder.empty() && !m_options.headless) saveFolder = userDataFolder();
    if (saveFolder.empty()) saveFolder = m_scratch.path() + "save";

    Files::setFolders(contentFolderOf(m_options), saveFolder);
    // Config.xml stands for the whole content folder: if it cannot be found, the folder is taken
    // to be wrong.
    if (!Files::exists("Config.xml")) {
        logError("%s holds no packaged files", contentFolderOf(m_options).c_str());
        return false;
    }
    Settings::load();
    return true;
}

// The game learns its servers from "Config.xml", so the host lays one of its own over the packaged one.
bool GameRun::pointAtServers() {
    std::string url = m_options.serversUrl;
    if (url.empty()) {
        m_server = startLocalServer(m_options, m_simulated);
        if (!m_server) return false;
        url = m_server->addressListUrl();
        m_host->onPurchase = [this](const std::string& orderId) { m_server->confirmPayment(orderId); };
    }
    Files::putSearchPathFirst(m_scratch.path());
    // With an empty scratch path the name would be a bare "Config.xml" in the working folder, so
    // this test must come before the write.
    return !m_scratch.path().empty() &&
           Files::replace(m_scratch.path() + "Config.xml",
                          "<Config><Address id=\"4\" file=\"" + asXmlAttribute(url) + "\"/></Config>");
}

float GameRun::frame() {
    const float seconds = m_simulated ? awaitSimulatedFrame() : awaitRealFrame();
    // A closed window is only noted here; the frame still runs to its end and isOver reports it
    // afterwards.
    if (!m_options.headless && !pumpWindowEvents()) m_windowClosed = true;
    ++m_frameCount;
    m_host->deliverEvents();
    enterBattleTestWhenDue();
    Director::step(seconds, m_options.headless ? Director::Drawing::Skip : Director::Drawing::Rasterise);
    return seconds;
}

float GameRun::awaitSimulatedFrame() {
    // The clock moves first, so the answers awaited next belong to the new time. m_server is set
    // here, because a simulated run always starts its own server and launch fails without it.
    Clock::advance(kSimulatedFrameMs);
    HttpClient::waitForTransfers();
    m_server->settle(NetWorker::Instance()->socketDescriptor());
    return kSimulatedFrameMs / 1000.0f;
}

float GameRun::awaitRealFrame() {
    using Seconds = std::chrono::duration<float>;
    using std::chrono::steady_clock;
    // Sleeps for what is left of the interval: with 0.033 s due and 0.010 s spent, 0.023 s. A
    // negative rest returns at once.
    std::this_thread::sleep_for(Seconds(Director::getFrameInterval()) - (steady_clock::now() - m_lastFrame));
    const steady_clock::time_point previous = std::exchange(m_lastFrame, steady_clock::now());
    // Measured from wake to wake, so it covers both work and sleep. A stall of 2 s is reported as
    // 0.25 s.
    return std::min(Seconds(m_lastFrame - previous).count(), kLongestFrame);
}

// The login screen offers the offline battle only in builds without a platform login.
void GameRun::enterBattleTestWhenDue() {
    if (!m_options.battleTest || gameManager().getSceneState() != E_Scene_State::LoginMode) return;
    // Cleared so that a later return to the login screen does not start the battle again.
    m_options.battleTest = false;
    gameManager().initBattleTest();
}

bool GameRun::isOver() const {
    return m_windowClosed || Director::isEndRequested();
}

}  // namespace desktop
