#pragma once

#include "home/MenuScreen.h"

/// A menu of the social screens.
class CIntercourseMenu : public Creatable<CIntercourseMenu, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::SocialMenu;

    bool init() override;
};
