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

namespace build_settings {

/// Shared with the game server and with whoever enciphers the packaged tables and pictures.
inline constexpr std::string_view kCipherKey = PANDEMORA_CIPHER_KEY;
static_assert(kCipherKey.size() == 8, "the block cipher takes a key of exactly 8 characters");

inline constexpr std::string_view kClientVersion = PANDEMORA_CLIENT_VERSION;

}  // namespace build_settings
