#include "adventure/dungeons/CCopyMain.h"
#include "adventure/dungeons/CDungeon_Normal.h"
#include "adventure/dungeons/CopyMap_Active.h"
#include "adventure/dungeons/CopyMap_Elite.h"
#include "data/player/CPlayer.h"
#include "data/tables/CommonTexts.h"
#include "framework/overlay/CStateCenter.h"
#include "home/CMainMenu.h"
#include "net/NetWorker.h"
#include "net/protocol/DungeonAnswers.h"
#include "ui/guide/GuideIds.h"
#include "ui/kit/Feedback.h"
#include "ui/popups/CTipLayerCenter.h"

void NetWorker::_msg_Function_RespActiveDungeon(MessageView message) {
    player().setActiveInfo(decode<MSG_RESP_DUNGEON_ACTIVE>(message));
    player().setActiveTimes();
    if (CMainMenu* menu = mainMenu()) menu->setFightTipShow();
}

void NetWorker::_msg_Function_RespDungeonBuy(MessageView message) {
    const auto answer = decode<MSG_RESP_DUNGEON_BUY>(message);
    showMessage(answer.granted() ? texts::kPurchaseDone : texts::kRequestFailed);
    if (answer.granted()) {
        CMainMenu::SentActiveMsg(/*wait=*/true);
        auto* maps = menuScreen<CCopyMain>();
        if (CopyMap_Active* map = maps ? maps->getActiveMap() : nullptr) {
            const uint16_t dungeonId = player().battle().activeDungeonToBuy;
            map->setDungeonBuyTimes(dungeonId, map->getDungeonBuyTimes(dungeonId) + answer.result);
            map->setUpdate(true, 0);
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
        if (auto* maps = menuScreen<CCopyMain>()) {
            if (CopyMap_Elite* map = maps->getEliteMap()) map->RefreshEliteNums();
            maps->RefreshEliteNums();
        }
    }
    endWait();
}

void NetWorker::_msg_Function_Dungeon_Star_Reward(MessageView message) {
    const uint8_t worldId = decode<MSG_RESP_DUNGEON_STAR_REWARD>(message).result;
    if (auto* stages = existingScreen<CDungeon_Normal>(); stages && worldId != 0) {
        player().setDungeonStarReward(worldId, stages->getRewardStar());
        stages->refreshRewardInfo();
        popups().finishGuide(kChestGuide, /*report=*/true);
    }
    endWait();
}
