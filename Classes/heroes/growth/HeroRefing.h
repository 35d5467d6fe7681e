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
};
