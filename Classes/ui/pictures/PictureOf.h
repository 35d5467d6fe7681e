#pragma once

#include "ui/widgets/CJXButton.h"

// What the Create and Set functions of heroes and items share. A null frame makes and changes nothing.

inline Sprite* spriteOf(SpriteFrame* frame) {
    return frame ? Sprite::create(frame) : nullptr;
}

inline CJXButton* buttonOf(SpriteFrame* frame) {
    return frame ? CJXButton::createWithSpriteFrame(frame) : nullptr;
}

inline void setButtonFrame(CJXButton* button, SpriteFrame* frame) {
    if (button) button->setNormalStateFrame(frame);
}
