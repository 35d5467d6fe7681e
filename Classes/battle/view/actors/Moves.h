#pragma once

#include "framework/Prelude.h"

// The small movements of things in the arena. Each ends where it began.

/// Out by `reach` in a beat, across to the other side in two, and back in one.
Action swing(float beat, Vec2 reach);
/// Up, down, a rest, and up again, for ever.
Action idleBob(float beat);
Action hop(float height, float upSeconds, float downSeconds);
