#pragma once

#include "framework/Prelude.h"

/// The turning target on a monster's weak point, with four arrows that jab at it.
class WeakPointMark : public Creatable<WeakPointMark, Node> {
public:
    void showAt(Vec2 position);
    void hide() { removeAllChildren(); }
};
