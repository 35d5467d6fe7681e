/*
 * Keeps the VIP rows by level and finds the one that the player's charge credit has reached. Rows
 * arrive singly or as a whole table, and both ways refresh a visible recharge popup.
 */
#include "data/managers/CVipManager.h"

#include "data/Lookup.h"
#include "data/player/CPlayer.h"
#include "framework/CGameManager.h"
#include "net/Requests.h"
#include "shop/recharge/GameRecharge.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

void refreshRechargePopup() {
    if (!gameManager().getTipLayerCenter()) return;  // the tables can be loaded without a scene
    auto* recharge = popup<GameRecharge>();
    if (recharge && recharge->isVisible()) recharge->refresh();
}

}  // namespace

void CVipManager::store(const T_VipInfo& row) {
    m_rows[row.level] = row;
    m_maxLevel = std::max(m_maxLevel, row.level);
}

void CVipManager::addVipInfo(const T_VipInfo& row) {
    store(row);
    refreshRechargePopup();
}

void CVipManager::RequestVipInfoAll() {
    send(MSG_REQUEST_VIP_INFO_ALL{});
}

void CVipManager::RespVipInfoAll(const MSG_RESP_VIP_INFO_ALL& answer) {
    m_rows.clear();
    // Uses store and not addVipInfo, so the popup is refreshed once for the whole table.
    for (const T_VipInfo& row : answer.rows()) store(row);
    refreshRechargePopup();
}

const T_VipInfo* CVipManager::GetVipInfo(uint8_t level) const {
    return findIn(m_rows, level);
}

const T_VipInfo* CVipManager::GetPlayerVipInfo(const CPlayer* player) const {
    if (!player) return nullptr;
    const T_VipInfo* reached = nullptr;
    // The map runs by rising level, and the early stop relies on thresholds rising with it. With
    // thresholds 10, 50 and 100, a credit of 60 gives the row of 50, and a credit of 5 gives null.
    for (const auto& [level, row] : m_rows) {
        if (row.threshold > player->getChargeCredit()) break;
        reached = &row;
    }
    return reached;
}

const T_VipInfo* playerVip() {
    return CVipManager::Instance()->GetPlayerVipInfo(CPlayer::Instance());
}
