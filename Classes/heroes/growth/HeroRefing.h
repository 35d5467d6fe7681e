#pragma once

#include "home/MenuScreen.h"

/// Refines heroes into god jade.
class HeroRefing : public Creatable<HeroRefing, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Refining;

    bool init() override;

    /// Makes the next Back lead to the mystery shop.
    void returnToMysteryShop();
    void refreshGodJade();
    /// Fills a slot, counted from 1, and empties those after it; (0, 0) empties all.
    void setSecIcon(uint16_t slot, uint16_t baseId);
    void PlayRefingMature(uint8_t count);
};
