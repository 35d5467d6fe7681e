#pragma once

#include <cstdint>

#include "home/MenuScreen.h"

/// Levels a hero up by feeding it other heroes.
class CHeroIntensify : public Creatable<CHeroIntensify, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Intensify;

    bool init() override;

    void setTarget(uint32_t uniqueId);
    void refreshIntensifytargetInfo();
    void refreshIntensifyAfterInfo();
};
