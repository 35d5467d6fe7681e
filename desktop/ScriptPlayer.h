#pragma once

#include "desktop/Script.h"

namespace desktop {

class Driver;

// Stops at the first step that fails, and prints its line.
bool playScript(Driver& driver, const Script& script);

}  // namespace desktop
