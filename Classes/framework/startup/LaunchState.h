#pragma once

#include <cstdint>
#include <string>

// What the launch finds out or fixes. These values outlive a re-login.

enum class LoginType : uint8_t { DeviceMac = 0, DeviceId = 1, Platform = 2 };

inline LoginType g_LoginType = LoginType::Platform;

/// The device's MAC address; empty when the host reports none.
inline std::string g_strMac;

/// The peach-event times for which reminders were last scheduled.
inline std::string g_strCutPeachTime1;
inline std::string g_strCutPeachTime2;

/// From "Display.xml".
inline std::string g_strWorldBossOpenTime;

/// The phone build: fixed battle timing and test heroes in place of the stored ones.
inline bool g_bMobileSet = true;

/// Set by the first re-login and never cleared: the platform SDK is initialised only once.
inline bool g_iReLogin = false;
