/*
 * Launches the game and follows it into and out of the background. createApplication stores the
 * first-run settings before the host can call didFinishLaunching, whose openDisplay may read the
 * window size from them. The launch then runs in a fixed order: crash reporting, display,
 * remembered event times, login globals, resolution and game manager, and last the cancelling of
 * old alarms. A failed display or manager makes the launch return false at that point.
 */
#include "framework/startup/AppDelegate.h"

#include "data/tables/rows/Format.h"
#include "engine/app/Display.h"
#include "engine/services/Audio.h"
#include "engine/services/Settings.h"
#include "framework/CGameManager.h"
#include "framework/Prelude.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/Tinyxml_loader.h"
#include "framework/platform/PlatformManager.h"
#include "framework/startup/FirstRun.h"
#include "framework/startup/LaunchState.h"
#include "framework/util/TimeUtil.h"
#include "host/HostBridge.h"
#include "ui/layout/CJXResolution.h"

namespace {

constexpr float kFrameInterval = 0.025f;

/// A phone's host has opened the display by now; a desktop one may leave it to the game.
bool openDisplay() {
    if (Display::isOpen()) return true;
    // On a first run these are the stored 640 and 960; the second argument covers a missing key.
    const int width = Settings::getInt(first_run::kWidthKey, first_run::kWidth);
    const int height = Settings::getInt(first_run::kHeightKey, first_run::kHeight);
    return Display::open(formatString("F: %dx%d", width, height),
                         {static_cast<float>(width), static_cast<float>(height)});
}

void readEventTimes() {
    g_strCutPeachTime1 = Settings::getString("CutPeachTime1");
    g_strCutPeachTime2 = Settings::getString("CutPeachTime2");

    const auto document = Tinyxml_loader::LoadTiXmlCodument("Display.xml");
    for (const TiXmlElement* group : xml::children(xml::rootOf(document))) {
        // Other groups are skipped; if several groups match, the last one read sets the time.
        if (std::string_view(group->Value()) != "NotificationTime") continue;
        g_strWorldBossOpenTime = xml::text(xml::child(group, "WorldBossOpenTime"));
    }
}

void setUpLogin() {
    g_LoginType = LoginType::Platform;
    g_strMac = android_GetMacAddress();
    if (g_strMac.empty()) logInfo("ad mac address is null!");
}

}  // namespace

std::unique_ptr<AppDelegate> createApplication() {
    logInfo("Starting the game library");
    auto application = std::make_unique<AppDelegate>();
    first_run::storeDefaults();
    return application;
}

AppDelegate::~AppDelegate() {
    // Objects of the login lifetime end while the audio is still open.
    engine::lifetimes::end(Lifetime::Login);
    Audio::close();
}

bool AppDelegate::didFinishLaunching() {
    const std::string channel = SynCallEventMsg("GetAppChannel");
    logInfo("Channel:%s", channel.c_str());
    platform().InitCrashReport(channel);

    if (!openDisplay()) return false;
    // 0.025 seconds a frame is 40 frames a second.
    Director::setFrameInterval(kFrameInterval);
    logInfo("================Client===============");

    readEventTimes();
    setUpLogin();
    if (!CJXResolution::Instance()->init() || !gameManager().init()) return false;

    // This also empties the stored id list, so an alarm registered earlier in the same launch
    // would be cancelled with the old ones.
    platform().CancelAllLocallNotifications();
    return true;
}

// Both resigning active and entering the background lead here, so it can run twice in a row; the
// later leaveTime then counts. Settings are flushed first because a system may end a background
// process without notice.
void AppDelegate::leaveForeground() {
    Settings::flush();
    Director::pause();
    CGameManager::Session& session = gameManager().session();
    session.leaveTime = static_cast<int32_t>(GetCurTime());
    session.backFromBackground = true;
    Director::stopAnimation();
    AudioManager::Instance()->PauseBGMusic();
}

void AppDelegate::enterForeground() {
    Director::resume();
    Director::startAnimation();
    AudioManager::Instance()->ResumeBGMusic();
}
