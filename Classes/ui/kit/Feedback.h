#pragma once

#include <cstdint>

#include "framework/Prelude.h"
#include "ui/popups/TipType.h"
#include "ui/widgets/Caption.h"

// Telling the player what happened, and the checks that do so themselves.

/// The place that most screens name for a floating tip. The tip layer queues the tips and rises them all from
/// its own centre, whatever place a screen names.
inline constexpr Vec2 kFloatingTipStart{320, 600};

/// A red text that floats up.
void showRefusal(const Caption& text, Vec2 from = kFloatingTipStart);
/// A green text that floats up.
void showSuccess(const Caption& text, Vec2 from = kFloatingTipStart);
/// A text that rises from the middle of the screen and fades.
void showRisingText(const Caption& text, Rgb color);
/// The centred line, which is green for refusals too in most places.
void showScreenTip(const Caption& text, Rgb color = colors::kGreen);

/// The message box with only an OK button. Without a title it shows its usual one.
void showMessage(const Caption& text, const Caption& title = {});
/// The message box with the buttons and actions of a type.
void showMessage(const Caption& text, TipType type, const Caption& title = {});

// Each is true when the player qualifies: `if (!requireLevel(kRefiningLevel)) return;`

/// Otherwise a red tip names the level.
bool requireLevel(int level);
/// Otherwise the message box offers a recharge.
bool requireDiamonds(int64_t price, const Caption& title = {});
/// Otherwise the message box offers the money tree.
bool requireGold(int64_t price, const Caption& title = {});

/// The colour of a price or a needed count: red when the player cannot afford it.
constexpr Rgb costColor(bool affordable) {
    return affordable ? colors::kWhite : colors::kRed;
}
