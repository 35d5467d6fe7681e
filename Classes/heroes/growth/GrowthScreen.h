#pragma once

#include <cstdint>

#include "heroes/list/HeroListState.h"
#include "home/MenuScreen.h"
#include "ui/KitFwd.h"

/// Base of the screens that work on one owned hero, which the player chose in the list or in its detail.
class GrowthScreen : public MenuScreen {
public:
    /// The hero's unique id.
    uint32_t getTarget() const { return m_target; }
    /// Where Back leads: the hero list, or for any other state the hero's detail.
    void setOpener(MenuState opener) { m_opener = opener; }

protected:
    /// `listState` is that in which the list shows, if it was the opener.
    void returnToOpener(HeroListState listState = HeroListState::Browse) const;

    uint32_t m_target = 0;

private:
    MenuState m_opener = MenuState::HeroDetail;
};
