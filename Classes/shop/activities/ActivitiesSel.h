#pragma once

#include "home/MenuScreen.h"
#include "shop/activities/ActivityPage.h"

/// Lists the activities that were running when the screen was made.
class ActivitiesSel : public Creatable<ActivitiesSel, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::ActivitySelection;

    bool init() override;

private:
    static void _createCellInfo(Node* cell, ActivityPage activity);
    static void OnSelAcvtiveBtnClicked(ActivityPage activity);
};
