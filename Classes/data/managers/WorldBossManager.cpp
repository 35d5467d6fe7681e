/*
 * Requests the damage-rank pages of the world boss and keeps them by damage kind and page.
 */
#include "data/managers/WorldBossManager.h"

#include "data/Lookup.h"
#include "net/Requests.h"

void WorldBossManager::sendRequestDamageRankMsg(BossDamageKind kind, int32_t page) {
    send(MSG_REQUEST_WORLDBOSS_RANK{{}, kind, page});
}

void WorldBossManager::saveDamageRank(BossDamageKind kind, const MSG_RESP_BATTLE_RANK& page) {
    // The kind is part of the key, so page 1 of one ranking does not hide page 1 of the other.
    m_pages.try_emplace({kind, int32_t{page.page}}, page);
}

const MSG_RESP_BATTLE_RANK* WorldBossManager::getDamageRankContent(BossDamageKind kind, int32_t page) const {
    return findIn(m_pages, {kind, page});
}
