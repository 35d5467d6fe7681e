#pragma once

#include <cstdint>

#include "home/MenuScreen.h"

/// Evolves a hero into its next form.
class CHeroEvolution : public Creatable<CHeroEvolution, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Evolution;

    bool init() override;

    /// The unique id of the hero on show.
    uint32_t getTarget() const;
    void RefreshGold();
};
