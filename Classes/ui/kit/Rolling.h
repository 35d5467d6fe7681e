#pragma once

#include "framework/overlay/OverlayEffects.h"
#include "ui/widgets/Caption.h"

// Labels whose numbers roll. Both functions end an earlier roll, which would go on writing to the label.

/// Counts from one value to the other, in two seconds at most.
void rollNumber(CJXLabelFont* label, int32_t from, int32_t to, NumJumpKind kind = NumJumpKind::Plain);
/// Shows a text at once.
void settleNumber(CJXLabelFont* label, const Caption& text);
