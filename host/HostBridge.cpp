/*
 * Carries messages both ways between the library and its host. Outgoing calls pack a name and six
 * arguments into a HostEvent for the installed Host, while incoming ones reach ReEventMsg, whose
 * table stores the value or passes control to the platform code. Named events go out only once
 * setPackageName has given a class name and a host is installed; gameEventMsg needs the host
 * alone.
 */
#include "host/HostBridge.h"

#include <algorithm>
#include <cstdlib>

#include "data/tables/rows/Cells.h"
#include "engine/core/Lifetime.h"
#include "engine/services/Log.h"
#include "framework/platform/PlatformManager.h"
#include "host/Host.h"

std::string strClassName;
std::string g_SIMSerial;
// Both sizes stay at 1 until the host sends WidthPixels and HeightPixels; strtof turns text
// without a number into 0.
float g_fWidthPixels = 1.0f;
float g_fHeightPixels = 1.0f;
std::string g_strHasLogout;
std::string g_strHasManager;
std::string g_strHasExitView;
std::string g_strHasLogin;
std::string g_adInitPlexaOK;
uint8_t g_DeviceMarkType = kCapableDevice;

namespace {

// What the host told this process; the next one hears it anew.
void hostValuesAnew() {
    // Clearing this also stops outgoing events, since eventReceiver returns null until
    // setPackageName runs again.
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

const engine::lifetimes::Reset g_hostValuesAnew{engine::Lifetime::Process, hostValuesAnew};

struct EventHandler {
    std::string_view name;
    // A plain function pointer, so the lambdas in the table capture nothing and reach their state
    // through globals, statics and platform().
    void (*handle)(const char* value);
};

// "KoravelCloseLogin", the player's closing of the platform's login view, needs nothing done.
constexpr EventHandler kEventHandlers[] = {
    {"PeSimEvent", [](const char* value) { g_SIMSerial = value; }},
    {"KoravelLoginRec", [](const char* value) { platform().SendKoravelLoginMsg(value); }},
    {"FirstInstallEvent", [](const char* value) { PlatformManager::setInstallTime(value); }},
    {"KoravelLogoutRec", [](const char*) { platform().LogoutFinish(); }},
    {"KoravelOpenManagerCallBack", [](const char*) { platform().BindAccountFinish(); }},
    {"WidthPixels", [](const char* value) { g_fWidthPixels = std::strtof(value, nullptr); }},
    {"HeightPixels", [](const char* value) { g_fHeightPixels = std::strtof(value, nullptr); }},
    {"DailyRunInfo", [](const char* value) { PlatformManager::setDailyRunInfo(value); }},
    {"LowMemory", [](const char*) { platform().DidReceiveMemoryWarning(); }},
    {"hasLogout", [](const char* value) { g_strHasLogout = value; }},
    {"hasManager", [](const char* value) { g_strHasManager = value; }},
    {"hasExitView", [](const char* value) { g_strHasExitView = value; }},
    {"hasLogin", [](const char* value) { g_strHasLogin = value; }},
    {"hasGetFeature",
     [](const char* value) {
         // Stored before FinishInitSDK runs, so that whatever it sets off already finds the new
         // value.
         g_adInitPlexaOK = value;
         platform().FinishInitSDK();
     }},
    {"OpenGameExitScene", [](const char*) { platform().OpenGameExitSce(); }},
    {"DeviceMark", [](const char* value) { g_DeviceMarkType = static_cast<uint8_t>(leadingNumber(value)); }},
};

/// Events have nowhere to go until the host has named the class that receives them.
Host* eventReceiver() {
    return strClassName.empty() ? nullptr : Host::current();
}

HostEvent eventOf(std::string_view name, const std::array<std::string_view, 6>& arguments) {
    HostEvent event{std::string(name), {}};
    // Copies the text, so the event does not depend on how long the caller's views stay valid.
    std::copy(arguments.begin(), arguments.end(), event.arguments.begin());
    return event;
}

void logOutcome(const char* function, const HostEvent& event, bool delivered) {
    if (delivered) {
        engine::logInfo("%s: Success %s", function, event.name.c_str());
    } else {
        engine::logError("%s: Failed %s", function, event.name.c_str());
    }
}

}  // namespace

void setPackageName(const char* name) {
    strClassName = name;
    // Turns a dotted name into the slashed form that JNI uses: "a.b.Game" becomes "a/b/Game".
    std::replace(strClassName.begin(), strClassName.end(), '.', '/');
    engine::logInfo("strPackageName:%s", strClassName.c_str());
}

void ReEventMsg(const char* event, const char* value) {
    for (const EventHandler& handler : kEventHandlers) {
        // Compares the text, not the pointers. The first match ends the search, and a name without
        // an entry is ignored.
        if (handler.name == event) return handler.handle(value);
    }
}

void gameEventMsg(const char* first, const char* second) {
    if (Host* host = Host::current()) host->onEventMsg(first, second);
}

std::string SynCallEventMsg(std::string_view name, std::string_view a1, std::string_view a2,
                            std::string_view a3, std::string_view a4, std::string_view a5,
                            std::string_view a6) {
    const HostEvent event = eventOf(name, {a1, a2, a3, a4, a5, a6});
    Host* host = eventReceiver();
    // A missing host and an event that the host could not deliver both end as nullopt, and are
    // logged as failures.
    const std::optional<std::string> answer = host ? host->onSynEventMsg(event) : std::nullopt;
    logOutcome("SynCallEventMsg", event, answer.has_value());
    // An empty result may also be the host's real answer; only the log tells the two apart.
    return answer.value_or("");
}

void AsynCallEventMsg(std::string_view name, std::string_view a1, std::string_view a2, std::string_view a3,
                      std::string_view a4, std::string_view a5, std::string_view a6) {
    const HostEvent event = eventOf(name, {a1, a2, a3, a4, a5, a6});
    Host* host = eventReceiver();
    // Without a host the call is skipped and the event is logged as failed.
    logOutcome("AsynCallEventMsg", event, host && host->onAsynEventMsg(event));
}

std::string android_GetMacAddress() {
    return SynCallEventMsg("GetMacAddress");
}

std::string getValue(std::string text) {
    // Works on its own copy of the text: "a1:b2:c3" gives "a1b2c3", and text without colons comes
    // back unchanged.
    std::erase(text, ':');
    return text;
}
