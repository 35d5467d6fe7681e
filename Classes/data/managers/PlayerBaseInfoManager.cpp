/*
 * Caches player cards by user id, with a second index from name to id. An arriving card is stored
 * first and then passed to whoever waits for it, such as a pending friend announcement or the
 * friends screen. The search by name has a wait of its own, which ends whether or not a player was
 * found.
 */
#include "data/managers/PlayerBaseInfoManager.h"

#include "data/Lookup.h"
#include "data/managers/CFriendsManager.h"
#include "framework/overlay/CStateCenter.h"
#include "home/CMainMenu.h"
#include "home/friends/CFriends.h"
#include "net/Requests.h"
#include "ui/Kit.h"

namespace {
constexpr TextId kNoSuchPlayer{40134};
}

const MSG_PLAYER_BASE_DB* PlayerBaseInfoManager::GetPlayerBaseInfo(int64_t userId) const {
    return findIn(m_cards, userId);
}

const MSG_PLAYER_BASE_DB* PlayerBaseInfoManager::GetPlayerBaseInfoByName(const std::string& name) const {
    // The name leads only to the id, so the card itself is stored once and both lookups return the
    // same one.
    const int64_t* userId = findIn(m_userIdsByName, name);
    return userId ? GetPlayerBaseInfo(*userId) : nullptr;
}

void PlayerBaseInfoManager::SavePlayerBaseInfo(const MSG_PLAYER_BASE_DB& card) {
    // A newer card for the same id replaces the older one.
    m_cards[int64_t{card.userId}] = card;
    m_userIdsByName[card.name.str()] = card.userId;
}

void PlayerBaseInfoManager::RequestPlayerBaseInfoByUserID(std::span<const int64_t> userIds,
                                                          CardPurpose purpose) {
    // The body runs at least once, so an empty list still sends one request without ids.
    do {
        MSG_REQUEST_PLAYER_BASEINFO request;
        request.purpose = purpose;
        // The append fails when the request is full, and the remaining ids go into the next one.
        // If a request held 50 ids, 120 would go out as 50, 50 and 20.
        while (!userIds.empty() && request.entries.append(request.count, userIds.front())) {
            userIds = userIds.subspan(1);
        }
        send(request);
    } while (!userIds.empty());
}

void PlayerBaseInfoManager::RequestPlayerBaseInfoByUserID(int64_t userId) {
    RequestPlayerBaseInfoByUserID(std::span(&userId, 1));
}

void PlayerBaseInfoManager::RequestPlayerBaseInfoByName(std::string_view name) {
    MSG_REQUEST_PLAYER_BASEINFO_SINGLE request;
    request.name = name;
    send(request);
}

void PlayerBaseInfoManager::RespPlayerBaseInfo(const MSG_RESP_PLAYER_BASEINFO& answer) {
    for (const MSG_PLAYER_BASE_DB& card : answer.players()) {
        SavePlayerBaseInfo(card);
        // Announces the player if the friend manager has set this id aside, and does nothing for
        // other cards.
        CFriendsManager::Instance()->IsNewFriends(card);
        if (auto* friends = currentScreen<CFriends>()) friends->refreshCellLayer(card);
    }
}

void PlayerBaseInfoManager::RespPlayerBaseInfoSingle(const MSG_RESP_PLAYER_BASEINFO_SINGLE& answer) {
    if (!answer.granted()) {
        showRisingText(kNoSuchPlayer, colors::kRed);
        endWait(WaitId::FriendSearch);
        return;
    }
    SavePlayerBaseInfo(answer.player);
    if (auto* friends = existingScreen<CFriends>()) friends->refreshCellLayer(answer.player);
    // The search has its answer even when no screen is left to show it.
    endWait(WaitId::FriendSearch);
}
