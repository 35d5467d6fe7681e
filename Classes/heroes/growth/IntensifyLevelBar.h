#pragma once

#include <cstdint>
#include <functional>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

struct OwnedHero;

/// The experience bar of the intensify screen, between the hero's level and the one that the offerings would
/// bring. A second bar blinks behind it to show how far they would fill it.
class IntensifyLevelBar : public Creatable<IntensifyLevelBar, Node> {
public:
    bool init() override;

    void show(const OwnedHero& hero);
    /// Returns the level that the hero would reach.
    uint8_t preview(const OwnedHero& hero, uint32_t offeredExp);
    /// Fills the bar to where the preview ended, by way of the end of the old level.
    void playResult(uint8_t level, bool levelChanged, std::function<void()> onEnd);

private:
    void holdPreviewBar(float percent);
    void _callChangeLv(uint8_t level);

    float m_previewPercent = 0;
    CJXLabelFont* m_level = nullptr;
    CJXLabelFont* m_levelAfter = nullptr;
    ProgressBar* m_previewBar = nullptr;
    ProgressBar* m_bar = nullptr;
};
