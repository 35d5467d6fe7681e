#include "data/managers/RankManager.h"

void RankManager::sendRequestBattleRankMsg(int32_t) {
    // TODO
}
