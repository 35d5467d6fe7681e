#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "framework/Singleton.h"
#include "net/protocol/PlayerAnswers.h"

/// The cache of other players' public cards, and the requests that fill it. Another account may meet
/// other players, so a re-login starts a fresh one.
class PlayerBaseInfoManager : public Singleton<PlayerBaseInfoManager, Lifetime::Login> {
public:
    /// Null when the card is not cached.
    const MSG_PLAYER_BASE_DB* GetPlayerBaseInfo(int64_t userId) const;
    const MSG_PLAYER_BASE_DB* GetPlayerBaseInfoByName(const std::string& name) const;
    void SavePlayerBaseInfo(const MSG_PLAYER_BASE_DB& card);

    /// More ids than one request holds go out in several.
    void RequestPlayerBaseInfoByUserID(std::span<const int64_t> userIds,
                                       CardPurpose purpose = CardPurpose::General);
    void RequestPlayerBaseInfoByUserID(int64_t userId);
    void RequestPlayerBaseInfoByName(std::string_view name);

    void RespPlayerBaseInfo(const MSG_RESP_PLAYER_BASEINFO& answer);
    void RespPlayerBaseInfoSingle(const MSG_RESP_PLAYER_BASEINFO_SINGLE& answer);

private:
    std::map<int64_t, MSG_PLAYER_BASE_DB> m_cards;
    std::map<std::string, int64_t> m_userIdsByName;
};
