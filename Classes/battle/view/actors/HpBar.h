#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "framework/Prelude.h"

/// The small HP bar of a hero, monster or prop: a trough, a red bar that trails behind, and the front bar.
/// The three belong to the view that they are added to.
struct HpBar {
    /// Both bars start full.
    void addTo(Node* view, std::string_view frontPicture, int z = 0);

    std::array<Node*, 3> parts() const { return {trough, red, front}; }
    void setPosition(Vec2 position) const;
    void setScale(float scale) const;
    void setOpacity(uint8_t opacity) const;
    void setVisible(bool visible) const;
    void setPercentage(float percent) const;
    void stop() const;

    /// Shows the bar for a moment. `move` is called for the front bar at once, and for the red one later.
    void flash(const std::function<void(ProgressBar*)>& move) const;

    /// The time in which a bar slides to `percent` when a full sweep takes a second.
    static float sweepSeconds(const ProgressBar* bar, float percent);

    Sprite* trough = nullptr;
    ProgressBar* red = nullptr;
    ProgressBar* front = nullptr;
};
