#pragma once

#include <functional>

#include "framework/Prelude.h"

class CJXButton;
struct MSG_AID_DB;

/// The friendship points that this player's aid costs. They are only shown: no balance is checked.
int aidCostOf(const MSG_AID_DB& aid);

/// A row of the aid list: the hero with its unique skill, its owner and the cost. A tap on the hero opens its
/// detail; a click anywhere else calls `onPick`, without a sound. Gives the row's background button.
CJXButton* addAidRow(Node* cell, Vec2 at, const MSG_AID_DB& aid, std::function<void()> onPick);
