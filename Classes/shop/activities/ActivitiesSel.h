#pragma once

#include "home/MenuScreen.h"

/// Lists the running activities.
class ActivitiesSel : public Creatable<ActivitiesSel, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::ActivitySelection;

    bool init() override;
};
