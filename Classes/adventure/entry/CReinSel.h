#pragma once

#include "home/MenuScreen.h"

/// Chooses another player's hero as aid for the next battle.
class CReinSel : public Creatable<CReinSel, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::AidChoice;

    bool init() override;

    void refreshReinforementInfo();
};
