#pragma once

#include <cstddef>
#include <string>

#include "ui/popups/TipType.h"

// What the buttons of the message box do for each type. The actions close the box themselves, since some
// leave it open or put another message into it.

void confirmTip(TipType type);
void cancelTip(TipType type);
/// Options count from 0.
void chooseTipOption(TipType type, size_t option);

/// False once the most hero slots have been bought.
bool canBuyHeroSlots();
/// Offers five more hero slots for diamonds after the given lead-in, or tells that no more can be bought.
void offerHeroSlots(const std::string& leadIn, const std::string& title = {});
