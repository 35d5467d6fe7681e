#pragma once

#include "framework/overlay/InputBlocker.h"

namespace engine {
class Armature;
}

/// A blocker that dims the screen and shows the waiting animation.
class WaitIndicator : public Creatable<WaitIndicator, InputBlocker> {
public:
    bool init() override;

    /// Undimmed, with the animation near the bottom, so that a text beneath can be read.
    void setAside(bool aside);

private:
    void onBlockingChanged(bool blocking) override;

    ColorLayer* m_dimming = nullptr;
    Armature* m_animation = nullptr;
};
