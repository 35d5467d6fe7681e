#pragma once

#include <string_view>

// What differs between one publisher's build and another's. A host's build overrides a value with the
// CMake cache variable of the macro's name (see cmake/BuildSettings.cmake).
#if __has_include("BuildOverrides.h")
#include "BuildOverrides.h"
#endif

#ifndef PANDEMORA_CIPHER_KEY
#define PANDEMORA_CIPHER_KEY "R^w(+;_5"
#endif
#ifndef PANDEMORA_CLIENT_VERSION
#define PANDEMORA_CLIENT_VERSION "0.5.22"
#endif
#ifndef PANDEMORA_CRASH_REPORT_KEY
#define PANDEMORA_CRASH_REPORT_KEY "00000000000000000000000000000000"
#endif
#ifndef PANDEMORA_UPDATE_SERVER
#define PANDEMORA_UPDATE_SERVER "http://update.pandemora.example"
#endif
#ifndef PANDEMORA_PUBLISHER_SITE
#define PANDEMORA_PUBLISHER_SITE "http://www.pandemora.example"
#endif
#ifndef PANDEMORA_ACCOUNT_DOMAIN
#define PANDEMORA_ACCOUNT_DOMAIN "pandemora.example"
#endif

namespace build_settings {

/// Shared with the game server and with whoever enciphers the packaged tables and pictures.
inline constexpr std::string_view kCipherKey = PANDEMORA_CIPHER_KEY;
static_assert(kCipherKey.size() == 8, "the block cipher takes a key of exactly 8 characters");

inline constexpr std::string_view kClientVersion = PANDEMORA_CLIENT_VERSION;

inline constexpr std::string_view kCrashReportKey = PANDEMORA_CRASH_REPORT_KEY;

/// Where the patch list lies, unless the game information names another place.
inline constexpr std::string_view kUpdateServer = PANDEMORA_UPDATE_SERVER;
/// Where the user agreement lies.
inline constexpr std::string_view kPublisherSite = PANDEMORA_PUBLISHER_SITE;
/// Completes the address of a platform account.
inline constexpr std::string_view kAccountDomain = PANDEMORA_ACCOUNT_DOMAIN;

}  // namespace build_settings
