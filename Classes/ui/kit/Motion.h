#pragma once

#include <string_view>

#include "framework/Prelude.h"

// The small animations that screens share. Each of the first four runs for ever: `node->run(blinking())`.

/// Fades out and in again, each in so many seconds.
Action blinking(float seconds = 1.2f);
/// Scales to the one size and to the other, each in so many seconds.
Action pulsing(float seconds, float firstScale, float secondScale);
Action spinning(float secondsPerTurn);
/// Moves by the offset and back, each in so many seconds.
Action bobbing(float seconds, Vec2 offset);

/// Shows the pictures "<prefix><number>.png" on a sprite, once.
Action playFrames(std::string_view prefix, int count, float secondsPerFrame, int first = 1);
Action loopFrames(std::string_view prefix, int count, float secondsPerFrame, int first = 1);

enum class E_ShakeAction_Type { Tremble = 0 };
/// Shakes a node so many times for 16 steps each, and leaves it where it was.
void CallShakeAction(E_ShakeAction_Type type, Node* node, float stepSeconds, float distance, uint8_t times);

/// Ways to draw the eye to a node.
enum class Flourish : uint32_t { PopIn = 0, PopOut = 1, Bump = 2, Pulse = 3, Wobble = 4, Spin = 5 };
/// `scale` is the node's size at rest.
void SetLayerAction(Node* node, Flourish kind, float scale);
