/*
 * Requests battle-rank pages and keeps them by page number.
 */
#include "data/managers/RankManager.h"

#include "data/Lookup.h"
#include "net/Requests.h"

void RankManager::sendRequestBattleRankMsg(int32_t page) {
    send(MSG_REQUEST_BATTLE_RANK{{}, page});
}

void RankManager::saveBattleRank(const MSG_RESP_BATTLE_RANK& page) {
    // An existing page is left untouched, so a second answer for page 3 changes nothing.
    m_pages.try_emplace(int32_t{page.page}, page);
}

const MSG_RESP_BATTLE_RANK* RankManager::getFightRankContent(int32_t page) const {
    return findIn(m_pages, page);
}
