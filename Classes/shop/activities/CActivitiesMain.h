#pragma once

#include "home/MenuScreen.h"
#include "shop/activities/ActivityPage.h"

class CEatPeach;
class CVipReward;

/// Holds the pages of the activities.
class CActivitiesMain : public Creatable<CActivitiesMain, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Activities;

    bool init() override;

    void setContentShow(ActivityPage page);
    ActivityPage getCurrentPage() const;
    /// Null until the page has been shown.
    CJXUpdateLayer* findPage(ActivityPage page) const;
    /// Null until the page has been shown.
    CEatPeach* getEatPeach() const;
    /// Null until the page has been shown.
    CVipReward* getVipReward() const;
    void setTipShow();
};
