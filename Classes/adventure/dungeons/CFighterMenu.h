#pragma once

#include "home/MenuScreen.h"

/// A menu of the battle modes, of which only the first leads anywhere. No screen opens it.
class CFighterMenu : public Creatable<CFighterMenu, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::BattleModes;

    bool init() override;

private:
    void _createViewContent(Node* cell, int index);
    void OnFighterBgBtnClicked(int index);
};
