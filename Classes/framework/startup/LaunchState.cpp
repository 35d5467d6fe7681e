/*
 * Defines the launch globals and resets them when the process lifetime ends. The two constants
 * feed both the definitions and the reset, which keeps them equal.
 */
#include "framework/startup/LaunchState.h"

#include "engine/core/Lifetime.h"

namespace {

constexpr LoginType kLaunchLoginType = LoginType::Platform;
constexpr bool kLaunchMobileSet = true;

}  // namespace

LoginType g_LoginType = kLaunchLoginType;
std::string g_strMac;
std::string g_strCutPeachTime1;
std::string g_strCutPeachTime2;
std::string g_strWorldBossOpenTime;
bool g_bMobileSet = kLaunchMobileSet;
bool g_iReLogin = false;

namespace {

// A global added above needs its line here too, or its old value outlives the reset.
void launchValuesAnew() {
    g_LoginType = kLaunchLoginType;
    g_strMac.clear();
    g_strCutPeachTime1.clear();
    g_strCutPeachTime2.clear();
    g_strWorldBossOpenTime.clear();
    g_bMobileSet = kLaunchMobileSet;
    g_iReLogin = false;
}

const engine::lifetimes::Reset g_launchValuesAnew{engine::Lifetime::Process, launchValuesAnew};

}  // namespace
