/*
 * Looks up the tower's floors in the static tables and starts their battles. The pop-ups and the
 * picture ask it for floor data, and enterTowerFloor uses the same lookup, so a floor that is
 * locked or has no row is never requested.
 */
#include "adventure/tower/TowerFloors.h"

#include "battle/sim/PveBattle.h"
#include "battle/view/result/CBattleResult.h"
#include "data/player/CPlayer.h"
#include "data/tables/CStaticDB.h"
#include "data/tables/GameText.h"
#include "data/tables/rows/DungeonRows.h"
#include "framework/CGameManager.h"
#include "net/Requests.h"
#include "net/protocol/DungeonRequests.h"
#include "ui/guide/CStoryResume.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

/// The floors above it are locked, whatever the table holds.
constexpr int kHighestFloor = 100;

}  // namespace

int towerFloorCount() {
    return static_cast<int>(CStaticDB::Instance()->towerFloors().size());
}

const T_DungeonInfo* towerFloorInfo(int floor) {
    // The range is checked before the number is narrowed to 16 bits, which would otherwise turn
    // 65537 into floor 1.
    if (floor < 1 || floor > kHighestFloor) return nullptr;
    return CStaticDB::Instance()->getClimbTowerInfos(static_cast<uint16_t>(floor));
}

std::string towerFloorGoal(const T_DungeonInfo& floor) {
    const StarCondition goal = floor.starConditions.front();
    return GetStageStarCondision(goal.kind, goal.value);
}

void enterTowerFloor(int floor) {
    const T_DungeonInfo* dungeon = towerFloorInfo(floor);
    if (!dungeon) return;

    // The battle's kind and dungeon are stored before the request goes out, so they are in place
    // when the answer comes. The battle and the two pop-ups may each be absent and are then passed
    // over.
    player().battle().kind = BattleKind::Tower;
    player().battle().dungeonId = dungeon->id;
    if (PveBattle* battle = gameManager().getPveBattle()) battle->SetAidPos(kNoAidPosition);
    if (auto* victory = popup<CBattleResult>()) victory->setOfferFriendship(false);
    if (auto* summary = popup<CStoryResume>()) summary->setResume(dungeon->id);
    sendAndWait(MSG_REQUEST_ENTER_DUNGEON{{}, dungeon->id});
}
