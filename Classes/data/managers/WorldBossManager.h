#pragma once

#include <map>

#include "framework/Singleton.h"
#include "net/protocol/RankRecords.h"

/// Asks for the pages of the world-boss damage ranks, and keeps them with the player's own figures. The
/// first copy of a page stays for the whole login. "Times" damage is that of the last fight.
class WorldBossManager : public Singleton<WorldBossManager, Lifetime::Login> {
public:
    void sendRequestDamageRankMsg(BossDamageKind kind, int32_t page);
    void saveDamageRank(BossDamageKind kind, const MSG_RESP_BATTLE_RANK& page);
    /// Null until the page has arrived.
    const MSG_RESP_BATTLE_RANK* getDamageRankContent(BossDamageKind kind, int32_t page) const;

    int32_t getMyTimesDamage() const { return m_own.lastDamage; }
    void setMyTimesDamage(int32_t damage) { m_own.lastDamage = damage; }
    int32_t getMySumDamage() const { return m_own.totalDamage; }
    void setMySumDamage(int32_t damage) { m_own.totalDamage = damage; }
    int32_t getMyTimesDamageRank() const { return m_own.lastDamageRank; }
    void setMyTimesDamageRank(int32_t rank) { m_own.lastDamageRank = rank; }
    int32_t getMySumDamageRank() const { return m_own.totalDamageRank; }
    void setMySumDamageRank(int32_t rank) { m_own.totalDamageRank = rank; }

private:
    std::map<std::pair<BossDamageKind, int32_t>, MSG_RESP_BATTLE_RANK> m_pages;
    T_WorldBossRank_DB m_own;
};
