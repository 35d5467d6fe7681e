/*
 * Passes number rolls to the shared overlay, first ending the label's earlier roll so that it
 * cannot overwrite the new number or text.
 */
#include "ui/kit/Rolling.h"

#include "framework/overlay/CStateCenter.h"
#include "ui/widgets/CJXLabelFont.h"

void rollNumber(CJXLabelFont* label, int32_t from, int32_t to, NumJumpKind kind) {
    overlay().unregisterNumJumpEft(label);
    overlay().registerNumJumpEft({.kind = kind, .from = from, .to = to, .label = label});
}

void settleNumber(CJXLabelFont* label, const Caption& text) {
    overlay().unregisterNumJumpEft(label);
    label->setString(text);
}
