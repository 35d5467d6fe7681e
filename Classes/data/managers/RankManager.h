#pragma once

#include <map>

#include "framework/Singleton.h"
#include "net/protocol/RankRecords.h"

/// Asks for the pages of the fight-power ranks and keeps them. The first copy of a page stays for the whole
/// login, although the ranks may change.
class RankManager : public Singleton<RankManager, Lifetime::Login> {
public:
    void sendRequestBattleRankMsg(int32_t page);
    void saveBattleRank(const MSG_RESP_BATTLE_RANK& page);
    /// Null until the page has arrived.
    const MSG_RESP_BATTLE_RANK* getFightRankContent(int32_t page) const;

private:
    std::map<int32_t, MSG_RESP_BATTLE_RANK> m_pages;
};
