#pragma once

#include <cstdint>
#include <string>

// What the launch finds out or fixes. These values outlive a re-login, and go back to their first values
// when the process ends (engine/core/Lifetime.h).

enum class LoginType : uint8_t { DeviceMac = 0, DeviceId = 1, Platform = 2 };

extern LoginType g_LoginType;

/// The device's MAC address; empty when the host reports none.
extern std::string g_strMac;

/// The peach-event times for which reminders were last scheduled.
extern std::string g_strCutPeachTime1;
extern std::string g_strCutPeachTime2;

/// From "Display.xml".
extern std::string g_strWorldBossOpenTime;

/// The phone build: fixed battle timing and test heroes in place of the stored ones.
extern bool g_bMobileSet;

/// Set by the first re-login and never cleared: the platform SDK is initialised only once.
extern bool g_iReLogin;
