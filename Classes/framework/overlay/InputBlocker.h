#pragma once

#include <cstdint>
#include <set>

#include "ui/widgets/CJXLayer.h"

/// Swallows every touch while somebody has an id registered with it, but never for more than
/// kTimeoutSeconds after the last registration.
class InputBlocker : public Creatable<InputBlocker, CJXLayer> {
public:
    static constexpr int kTimeoutSeconds = 10;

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
