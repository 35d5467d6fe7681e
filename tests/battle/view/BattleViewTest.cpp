/*
 * Shared helpers for tests of the battle on screen: they tell the battle's state, measure the
 * floor and enter a dungeon through the server. enter() stores the choice locally, sends the
 * request and then polls isAiming().
 */
#include "tests/battle/view/BattleViewTest.h"

#include "battle/view/arena/BTMapMg.h"
#include "data/player/CPlayer.h"
#include "net/Requests.h"
#include "net/protocol/DungeonRequests.h"

bool isAiming() {
    const CBattleUI* layer = gameManager().getBattleUI();
    return layer && layer->isLoaded() && pveBattle().GetState() == kPveStateHeroAtkReady;
}

bool isOver() {
    return pveBattle().GetState() == kPveStateSendOverMsgToSrv;
}

bool floorIsWhole() {
    std::vector<Rect> pictures;
    const Node* map = battleLayer().getMapMg();
    for (const Node* layer : map->getChildren()) {
        for (const Node* picture : layer->getChildren()) pictures.push_back(picture->getWorldBoundingBox());
    }
    // Sorted by lower edge, one pass suffices: a picture extends the cover only if it starts
    // within it. With 0 to 500 and 510 to 1000 the cover stays at 500, and the floor has a gap.
    std::ranges::sort(pictures, {}, &Rect::minY);

    constexpr float kShake = 10;
    float covered = kShake;
    for (const Rect& picture : pictures) {
        if (picture.minY() <= covered + 0.01f) covered = std::max(covered, picture.maxY());
    }
    return covered >= 960 - kShake;
}

bool ServerBattleTest::enter(uint16_t dungeonId, int64_t aidOwner) {
    const uint8_t aidPosition = aidOwner == 0 ? kNoAidPosition : 0;
    player().battle().dungeonId = dungeonId;
    pveBattle().SetAidPos(aidPosition);
    sendAndWait(MSG_REQUEST_ENTER_DUNGEON{{}, dungeonId, aidPosition, aidOwner});
    // When a battle is entered from another one that is already aiming, polling at once could be
    // satisfied by the old battle.
    wait(1);
    return waitUntil(isAiming, "the player's turn");
}
