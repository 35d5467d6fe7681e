#pragma once

#include <cstdint>

#include "home/MenuScreen.h"

struct MSG_RESP_EXTRA_JUNIOR_FORMATION;

/// The formation screen, with its junior slots and fetters.
class CHeroMenu : public Creatable<CHeroMenu, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Formation;

    bool init() override;

    void initShow();
    void changeHero();
    void setReloadOnShow(bool reload);
    void requestExtraJuniorFormation(uint32_t uniqueId);
    void respExtraJuniorFormation(const MSG_RESP_EXTRA_JUNIOR_FORMATION& answer);
};
