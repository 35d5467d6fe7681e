#pragma once

#include "home/MenuScreen.h"

struct MSG_PLAYER_BASE_DB;

/// Friends, the search for players, applications and gifts.
class CFriends : public Creatable<CFriends, MenuScreen> {
public:
    static constexpr MenuState kState = MenuState::Friends;

    bool init() override;

    void refreshCellLayer(const MSG_PLAYER_BASE_DB& record);
    void setApplyBtnShow(bool show);
};
