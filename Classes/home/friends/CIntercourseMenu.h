#pragma once

#include "home/MenuScreen.h"

/// A menu of the social screens: friends, and a union that is not open. No button leads here.
class CIntercourseMenu : public Creatable<CIntercourseMenu, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::SocialMenu;

    bool init() override;

private:
    enum class Entry { Friends, Union };

    static void _createViewContent(Node* cell, Entry entry);
    static void OnOptionBgBtnClicked(Entry entry);
};
