#pragma once

#include "ui/widgets/CJXUpdateLayer.h"

struct MSG_PLAYER_BASE_DB;

/// The farm: the player's fields and those of friends.
class FarmMain : public Creatable<FarmMain, CJXUpdateLayer> {
public:
    bool init() override;

    void AddFriendCell(const MSG_PLAYER_BASE_DB& record);
    void RefreshFarmFriendInfo(const MSG_PLAYER_BASE_DB& record);
};
