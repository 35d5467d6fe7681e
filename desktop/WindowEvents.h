#pragma once

#include <string>

namespace desktop {

// Hands what has happened to the window to the engine: the mouse as the finger, Escape as the back key,
// the keyboard as input method, minimising as the background. False when the window is being closed.
bool pumpWindowEvents();

// Where this user's programs keep their data; empty when there is no such place.
std::string userDataFolder();

}  // namespace desktop
