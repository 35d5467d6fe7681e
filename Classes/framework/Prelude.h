#pragma once

// The engine's names, for the whole game library. This header is precompiled.

#include "engine/Engine.h"

using namespace engine;
