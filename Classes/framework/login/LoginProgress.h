#pragma once

#include <cstdint>

/// The stages of the login that the player is told of. Each value is the id of its text.
enum class LoginProgress : uint16_t { FetchingGameInfo = 40117, CheckingVersion = 40114, Connecting = 40112 };

/// Shows the stage in a message box without buttons.
void showLoginProgress(LoginProgress stage);
