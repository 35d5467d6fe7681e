#pragma once

#include <cstdint>

#include "home/MenuScreen.h"

/// The stages of one active world.
class CDungeon_Active : public Creatable<CDungeon_Active, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::ActiveStages;

    bool init() override;

    void setSelWouldID(uint16_t worldId);
};
