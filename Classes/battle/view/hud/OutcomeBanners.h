// Banners for the end of a battle. The result screens have taken their place, so nothing shows them at
// present. Both clear up after themselves.
#pragma once

#include "framework/Prelude.h"

/// "CLEAR!" is stamped on, letter by letter, in front of turning rays.
void _createVictoryEffect(Node& layer);
/// The letters of "YOU LOSE" tumble down.
void _createFailureEffect(Node& layer);
