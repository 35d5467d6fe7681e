#pragma once

#include "ui/kit/Builders.h"

/// A button that is not available takes no touches, and it and its caption are grey.
inline void setAvailable(CJXButton* button, bool available) {
    const Rgb color = available ? colors::kWhite : colors::kGray;
    button->setStateEnabled(available);
    button->setColor(color);
    if (CJXLabelFont* caption = captionOf(button)) caption->setColor(color);
}
