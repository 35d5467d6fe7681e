#pragma once

#include <array>
#include <cstdint>

#include "framework/Prelude.h"
#include "ui/KitFwd.h"

struct OwnedHero;

/// The five figures of the hero on the intensify screen, each with what the offerings would add to it.
class IntensifyFigures : public Creatable<IntensifyFigures, Node> {
public:
    bool init() override;

    void show(const OwnedHero& hero);
    void previewGains(const OwnedHero& hero, uint8_t endLevel);
    /// Rolls the figures up from those at `baseLevel`, and floats a tip for each gain since `levelBefore`.
    void playResult(const OwnedHero& hero, uint8_t baseLevel, uint8_t levelBefore);
    /// Empties the previewed gains and ends the tips.
    void stopGains();

private:
    struct Figure {
        CJXLabelFont* value = nullptr;
        CJXLabelFont* gain = nullptr;
    };

    void announceGains(const OwnedHero& hero, uint8_t levelBefore);

    /// Fight value, HP, attack, speed and skill attack.
    std::array<Figure, 5> m_figures{};
};
