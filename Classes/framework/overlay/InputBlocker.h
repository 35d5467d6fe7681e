#pragma once

#include <cstdint>
#include <set>

#include "ui/widgets/CJXLayer.h"

namespace engine {
class Armature;
}

/// Swallows every touch while somebody has an id registered with it, but never for more than ten
/// seconds after the last registration.
class InputBlocker : public Creatable<InputBlocker, CJXLayer> {
public:
    bool init() override;

    void add(uint8_t id);
    void remove(uint8_t id);
    void forgetIds() { m_ids.clear(); }
    /// Leaves the ids as they are.
    void setBlocking(bool blocking);

    /// Counts one second; true when that was the last and the blocker has given up.
    bool countSecond();

protected:
    virtual void onBlockingChanged(bool /*blocking*/) {}

private:
    std::set<uint8_t> m_ids;
    int m_secondsShown = 0;
};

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
