#pragma once

#include "framework/Prelude.h"

/// A node that waits, puts its effect on the battle layer, and leaves.
class DelayedEffect : public Layer {
public:
    void update(float dt) override;

protected:
    /// With no delay it starts at once; a negative one runs out in the first frame.
    void startAfter(float seconds);
    virtual void _start() = 0;

private:
    float m_delay = 0;
};
