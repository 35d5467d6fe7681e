#pragma once

// The named events that pass between the library and its host, and the values the host reports.
// The values keep what the host sent last for the life of the process.

#include <cstdint>
#include <string>
#include <string_view>

// The host class that receives events, in slash form. Empty until setPackageName.
extern std::string strClassName;

extern std::string g_SIMSerial;
extern float g_fWidthPixels;   // screen pixels per design unit, horizontally
extern float g_fHeightPixels;  // and vertically
// What the platform offers: "1" or "0".
extern std::string g_strHasLogout;
extern std::string g_strHasManager;
extern std::string g_strHasExitView;
extern std::string g_strHasLogin;
extern std::string g_adInitPlexaOK;
// The device class; 1 gets the richer effects and shadows.
extern uint8_t g_DeviceMarkType;
inline constexpr uint8_t kCapableDevice = 1;

inline bool hostOffersLogout() {
    return g_strHasLogout == "1";
}
inline bool hostHasExitView() {
    return g_strHasExitView == "1";
}

// Called by the host.
void setPackageName(const char* name);
void ReEventMsg(const char* event, const char* value);
extern "C" void gameEventMsg(const char* first, const char* second);

// Calls to the host. A synchronous call that fails answers an empty text.
std::string SynCallEventMsg(std::string_view name, std::string_view a1 = {}, std::string_view a2 = {},
                            std::string_view a3 = {}, std::string_view a4 = {}, std::string_view a5 = {},
                            std::string_view a6 = {});
void AsynCallEventMsg(std::string_view name, std::string_view a1 = {}, std::string_view a2 = {},
                      std::string_view a3 = {}, std::string_view a4 = {}, std::string_view a5 = {},
                      std::string_view a6 = {});

std::string android_GetMacAddress();

// The text without its colons, as for the digits of a MAC address.
std::string getValue(std::string text);
