#pragma once

#include <cstdint>

#include "framework/Singleton.h"

/// Asks for the pages of the fight-power ranks and keeps them.
class RankManager : public Singleton<RankManager> {
public:
    void sendRequestBattleRankMsg(int32_t page);
};
