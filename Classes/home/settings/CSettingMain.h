#pragma once

#include "home/MenuScreen.h"

/// The settings screen.
class CSettingMain : public Creatable<CSettingMain, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Settings;

    bool init() override;

    void closeQuetionBtn();
};
