#pragma once

#include <map>

#include "framework/Singleton.h"
#include "net/protocol/StoreRecords.h"

class CPlayer;

/// The VIP table, loaded with the static tables and replaceable by the server, and the row that the
/// player's recharges have reached.
class CVipManager : public Singleton<CVipManager, Lifetime::Login> {
public:
    void addVipInfo(const T_VipInfo& row);

    /// Null when there is no such row.
    const T_VipInfo* GetVipInfo(uint8_t level) const;
    const T_VipInfo* GetPlayerVipInfo(const CPlayer* player) const;
    /// The highest level ever stored.
    uint8_t getMaxLevel() const { return m_maxLevel; }
    const std::map<uint8_t, T_VipInfo>& getVipInfos() const { return m_rows; }

    void RequestVipInfoAll();
    void RespVipInfoAll(const MSG_RESP_VIP_INFO_ALL& answer);
    /// Single rows are neither asked for nor taken: the table only changes whole.
    void RequestVipInfo() {}
    void RespVipInfo(const MSG_RESP_VIP_INFO& /*push*/) {}

private:
    void store(const T_VipInfo& row);

    std::map<uint8_t, T_VipInfo> m_rows;
    uint8_t m_maxLevel = 0;
};

/// The signed-in player's VIP row; null below the first threshold and before the tables are loaded.
const T_VipInfo* playerVip();
