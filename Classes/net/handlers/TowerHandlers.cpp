// The climbing tower.

#include "adventure/tower/CClimbTower.h"
#include "adventure/tower/CTowerRank.h"
#include "data/managers/PlayerBaseInfoManager.h"
#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "framework/overlay/WaitId.h"
#include "home/CMainMenu.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/TowerRecords.h"
#include "ui/kit/Feedback.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

constexpr TextId kResetFailed{40578};
constexpr TextId kResetDone{40581};

/// After a success the wait lasts until the current floor is pushed.
void endSweep(bool granted) {
    if (granted) return player().setTowerRushTime(0);

    showScreenTip(texts::kActionFailed);
    endWait(WaitId::TowerSweep);
}

}  // namespace

void NetWorker::_msg_Function_RespBuyClimbTowerTimes(MessageView message) {
    const bool asked = answered<MSG_REQUEST_BUY_CLIMBTOWER_TIMES>().has_value();
    endWait();
    // The bought attempt itself comes as a push. It is played at once, on the floor that the tower has
    // reached by now; not when the answer comes after its request was let go, with no player waiting for it.
    // Entering the floor takes up the wait again.
    if (!decode<MSG_RESP_BUY_CLIMBTOWER_TIMES>(message).granted() || !asked) return;
    if (auto* tower = menuScreen<CClimbTower>()) tower->sentDungeonMsg();
}

void NetWorker::_msg_Function_RespClimbTower(MessageView message) {
    showScreenTip(decode<MSG_RESP_CLIMBTOWER>(message).granted() ? kResetDone : kResetFailed);
    endWait();
}

void NetWorker::_msg_Function_RespRushClimbTowerDungeon(MessageView message) {
    const auto answer = decode<MSG_RESP_RUSH_CLIMBTOWER_DUNGEON>(message);
    if (answer.hasStarted()) {
        player().setTowerRushTime(answer.seconds);
        if (answer.seconds >= 1) player().tower().sweeping = true;
        if (auto* tower = menuScreen<CClimbTower>()) tower->setSweepInfo(answer);
    }
    endWait();
}

void NetWorker::_msg_Function_RespTowerRank(MessageView message) {
    const auto answer = decode<MSG_RESP_TOWER_RANK>(message);
    const std::vector<int64_t> userIds(answer.userIds().begin(), answer.userIds().end());
    auto* ranks = popup<CTowerRank>();
    // The rank pop-up is made at start-up, shown or not; without it no page would wait for the cards.
    if (userIds.empty() || !ranks) return endWait();

    // The wait lasts until the players' cards have come.
    ranks->refreshRankPage(answer.pageCount, answer.page, userIds, answer.ownRank);
    PlayerBaseInfoManager::Instance()->RequestPlayerBaseInfoByUserID(userIds, CardPurpose::TowerRank);
}

void NetWorker::_msg_Function_RespStopRushTowerDungeon(MessageView message) {
    endSweep(decode<MSG_RESP_STOP_RUSH_TOWER_DUNGEON>(message).granted());
}

void NetWorker::_msg_Function_RespCompleteRushTowerDungeon(MessageView message) {
    endSweep(decode<MSG_RESP_COMPLETE_RUSH_TOWER_DUNGEON>(message).granted());
}
