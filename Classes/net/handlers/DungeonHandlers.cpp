#include "adventure/dungeons/CCopyMain.h"
#include "adventure/dungeons/CDungeon_Normal.h"
#include "adventure/dungeons/CopyMap_Active.h"
#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "framework/overlay/CStateCenter.h"
#include "home/CMainMenu.h"
#include "net/NetWorker.h"
#include "net/Requests.h"
#include "net/protocol/DungeonAnswers.h"
#include "net/protocol/DungeonRequests.h"
#include "ui/guide/GuideIds.h"
#include "ui/kit/Feedback.h"
#include "ui/popups/CTipLayerCenter.h"

namespace {

CopyMap_Active* activeMap() {
    auto* maps = existingScreen<CCopyMain>();
    return maps ? maps->getActiveMap() : nullptr;
}

}  // namespace

// The schedule brings today's attempts with it, as the server counts them.
void NetWorker::_msg_Function_RespActiveDungeon(MessageView message) {
    player().setActiveInfo(decode<MSG_RESP_DUNGEON_ACTIVE>(message));
    player().setActiveTimes();
    if (CMainMenu* menu = mainMenu()) menu->setFightTipShow();
    CopyMap_Active* map = activeMap();
    if (map && map->isVisibleInTree()) {
        map->setUpdate(true, 0);
    } else if (map) {
        map->refreshAttempts();
    }
}

void NetWorker::_msg_Function_RespDungeonBuy(MessageView message) {
    // The answer does not name its dungeon: the request it settles does.
    const auto asked = answered<MSG_REQUEST_DUNGEON_BUY>();
    const auto answer = decode<MSG_RESP_DUNGEON_BUY>(message);
    showMessage(answer.granted() ? texts::kPurchaseDone : texts::kRequestFailed);
    if (answer.granted()) {
        CMainMenu::SentActiveMsg(/*wait=*/true);
        if (asked) player().countActivePurchases(asked->dungeonId, answer.result);
        if (auto* maps = existingScreen<CCopyMain>()) {
            if (CopyMap_Active* map = maps->getActiveMap()) map->refreshAttempts();
            maps->RefreshActiveNums();
        }
        CMainMenu::SentActiveMsg(/*wait=*/false);
    }
    endWait();
}

void NetWorker::_msg_Function_Resp_EliteBuy(MessageView message) {
    const bool bought = decode<MSG_RESP_ELITE_BUY>(message).granted();
    showMessage(bought ? texts::kPurchaseDone : texts::kRequestFailed);
    if (bought) {
        player().setElitePurchases(player().getElitePurchases() + 1);
        if (auto* maps = menuScreen<CCopyMain>()) maps->RefreshEliteNums();
    }
    endWait();
}

// The answer names the world, and the model knows which of its chests comes next: not the chest that the
// screen touched last, which may be another by the time the answer comes.
void NetWorker::_msg_Function_Dungeon_Star_Reward(MessageView message) {
    const uint8_t worldId = decode<MSG_RESP_DUNGEON_STAR_REWARD>(message).result;
    if (worldId != 0 && player().claimNextStarChest(worldId)) {
        if (auto* stages = existingScreen<CDungeon_Normal>()) {
            stages->refreshRewardInfo();
            popups().finishGuide(kChestGuide, /*report=*/true);
        }
    }
    endWait();
}
