// The leaderboards of fight power and world-boss damage.

#include "data/managers/RankManager.h"
#include "data/managers/WorldBossManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/rows/Codes.h"
#include "framework/overlay/WaitId.h"
#include "home/ranks/FightRankFrame.h"
#include "home/ranks/WBDamageRankFrame.h"
#include "net/NetWorker.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

// Recasts a world-boss page as a battle-rank page, so that the manager and the frame work with one
// page type. Each value is written at page.count before append is given that count, which keeps
// value and card at the same position.
MSG_RESP_BATTLE_RANK asRankPage(const MSG_RESP_WORLDBOSS_RANK& answer) {
    MSG_RESP_BATTLE_RANK page;
    page.head.length = sizeof page;
    page.ownRank = answer.ownRank;
    page.page = answer.page;
    page.lastPage = answer.lastPage;
    for (const MSG_PLAYER_BASE_DB& card : answer.players()) {
        page.values[page.count] = answer.values[page.count];
        page.entries.append(page.count, card);
    }
    return page;
}

/// The full-screen leaderboard reads its pages from the player model, as rows by position, and hears of
/// each page that arrives.
void keepForFullScreen(const MSG_RESP_BATTLE_RANK& page) {
    // Checked before the cast, since -1 would become page 4294967295.
    if (page.page < 0) return;
    const auto index = static_cast<uint32_t>(page.page);
    uint8_t position = 0;
    // Positions start again from 0 on each page. The rows go in first, then the page is recorded
    // under its index, and the listeners are called last, when the data can be read.
    for (const MSG_PLAYER_BASE_DB& card : page.players()) {
        player().saveRankPlayersInfo(position++,
                                     {.heroes = card.heroes, .level = card.level, .name = card.name.view()});
    }
    player().saveRankPlayerInfo(index);
    player()._callMsgFunction(codeOf(MsgId::RespBattleRank), index);
}

}  // namespace

void NetWorker::_msg_Function_Resp_BattleRank(MessageView message) {
    const auto page = decode<MSG_RESP_BATTLE_RANK>(message);
    RankManager::Instance()->saveBattleRank(page);
    // The page is saved whether or not the popup is open. Only when it is gone does this handler
    // end the popup's own wait.
    if (auto* ranks = popup<FightRankFrame>()) {
        ranks->refresh(page);
    } else {
        endWait(WaitId::RankPage);
    }
    endWait();  // the full-screen leaderboard's
    keepForFullScreen(page);
}

void NetWorker::_msg_Function_Resp_WorldBossRank(MessageView message) {
    const auto answer = decode<MSG_RESP_WORLDBOSS_RANK>(message);
    const MSG_RESP_BATTLE_RANK page = asRankPage(answer);
    WorldBossManager::Instance()->saveDamageRank(answer.kind, page);
    if (auto* ranks = popup<WBDamageRankFrame>()) ranks->refresh(answer.kind, page);
}
