#pragma once

#include <cstdint>

#include "home/MenuScreen.h"

/// The catalogue of all heroes, collected or not.
class CHeroAtlas : public Creatable<CHeroAtlas, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::HeroAtlas;

    bool init() override;

    void refreshPetInfo(uint16_t atlasId);
    uint16_t getNextBaseID(uint16_t baseId) const;
    uint16_t getUpBaseID(uint16_t baseId) const;
};
