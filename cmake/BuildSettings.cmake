# The settings of Classes/BuildSettings.h that a host's build may override, for instance with
# -DPANDEMORA_CLIENT_VERSION=1.0.0. They travel in a header: a key may hold any character.
set(overrides "")

macro(pandemora_setting name description)
  set(${name} "" CACHE STRING "${description} (empty: the default of BuildSettings.h)")
  if(NOT "${${name}}" STREQUAL "")
    string(APPEND overrides "#define ${name} R\"setting(${${name}})setting\"\n")
  endif()
endmacro()

pandemora_setting(PANDEMORA_CIPHER_KEY "The block cipher's key, 8 characters")
pandemora_setting(PANDEMORA_CLIENT_VERSION "The client's version, X.Y.Z")
pandemora_setting(PANDEMORA_CRASH_REPORT_KEY "The crash-report SDK's app key, 32 hexadecimal digits")
pandemora_setting(PANDEMORA_UPDATE_SERVER "The address of the server that holds the patch list")
pandemora_setting(PANDEMORA_PUBLISHER_SITE "The address of the site that holds the user agreement")
pandemora_setting(PANDEMORA_ACCOUNT_DOMAIN "The domain that completes a platform account's address")

if(NOT overrides STREQUAL "")
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/settings/BuildOverrides.h CONTENT "@overrides@" @ONLY)
  target_include_directories(game_includes INTERFACE ${PROJECT_BINARY_DIR}/settings)
endif()
