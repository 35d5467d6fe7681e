#include "tests/support/NewProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "battle/view/BTPropUIMg.h"
#include "battle/view/ObjectPool.h"
#include "data/HeroValueManager.h"
#include "data/managers/CFarmManager.h"
#include "data/managers/CFriendsManager.h"
#include "data/managers/COnlineRewardManager.h"
#include "data/managers/CSendManager.h"
#include "data/managers/CVipManager.h"
#include "data/managers/MarketActManager.h"
#include "data/managers/PlayerBaseInfoManager.h"
#include "data/managers/RankManager.h"
#include "data/managers/StoreManager.h"
#include "data/managers/WorldBossManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "engine/core/Scheduler.h"
#include "engine/services/Clock.h"
#include "engine/services/Files.h"
#include "engine/services/HttpClient.h"
#include "engine/services/Log.h"
#include "engine/services/Random.h"
#include "engine/services/Settings.h"
#include "engine/services/TemporaryFolder.h"
#include "framework/CGameManager.h"
#include "framework/audio/AudioManager.h"
#include "framework/config/CGameXML.h"
#include "framework/loading/CUICacheManager.h"
#include "framework/login/CMidAddressManager.h"
#include "framework/notice/CRunNoticeManager.h"
#include "framework/platform/PlatformManager.h"
#include "framework/startup/LaunchState.h"
#include "framework/startup/LogManager.h"
#include "framework/util/CDBUtil.h"
#include "host/Host.h"
#include "host/HostBridge.h"
#include "net/NetWorker.h"
#include "ui/layout/CJXResolution.h"

namespace {

// The time zone the program was started in; a simulated run switches to UTC.
const std::optional<std::string> g_startingTimeZone = [] {
    const char* zone = std::getenv("TZ");
    return zone ? std::optional<std::string>(zone) : std::nullopt;
}();

// The writable folder of the current test.
std::unique_ptr<engine::TemporaryFolder> g_writable;

template <class... Singletons>
void removeInstances() {
    (Singletons::RemoveInstance(), ...);
}

void forgetSingletons() {
    // The game manager first: its destructor still reaches the managers it tears down.
    CGameManager::RemoveInstance();
    removeInstances<CMidAddressManager, PlatformManager, CStaticDB, CGameXML, StoreManager, CPlayer,
                    CSendManager, CJXResolution, AudioManager, BTPropUIMg, ObjectPool, CFriendsManager,
                    CVipManager, CUICacheManager>();
    // These live as long as the process in the game itself.
    removeInstances<CRunNoticeManager, RankManager, WorldBossManager, CFarmManager, MarketActManager,
                    PlayerBaseInfoManager, COnlineRewardManager, HeroValueManager, LogManager, CDBUtil>();
    NetWorker::Instance()->DisConnect();
    NetWorker::Instance()->forgetUnanswered();
}

void forgetProcessValues() {
    g_LoginType = LoginType::Platform;
    g_strMac.clear();
    g_strCutPeachTime1.clear();
    g_strCutPeachTime2.clear();
    g_strWorldBossOpenTime.clear();
    g_bMobileSet = true;
    g_iReLogin = false;
    PlatformManager::forgetProcessState();

    Host::install(nullptr);
    strClassName.clear();
    g_SIMSerial.clear();
    g_fWidthPixels = g_fHeightPixels = 1.0f;
    g_strHasLogout.clear();
    g_strHasManager.clear();
    g_strHasExitView.clear();
    g_strHasLogin.clear();
    g_adInitPlexaOK.clear();
    g_DeviceMarkType = kCapableDevice;
}

void restoreTimeZone() {
    if (g_startingTimeZone) {
        setenv("TZ", g_startingTimeZone->c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

void freshEngine() {
    engine::HttpClient::destroyInstance();
    engine::Scheduler::reset();
    engine::Clock::followSystem();
    restoreTimeZone();
    engine::Random::fixSeed(std::nullopt);

    engine::Settings::forget();
    g_writable.reset();
    g_writable = std::make_unique<engine::TemporaryFolder>();
    engine::Files::setFolders("content", g_writable->path());
}

class NewProcessForEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { startAsNewProcess(); }
};

const bool g_listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new NewProcessForEachTest);
    return true;
}();

}  // namespace

void startAsNewProcess() {
    // A sink left behind may hold on to a test that is gone, and the teardown below logs.
    engine::setLogSink({});
    forgetSingletons();
    forgetProcessValues();
    freshEngine();
}
